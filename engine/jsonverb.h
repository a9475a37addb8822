// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verb of a JSON document that Qt's parser has read. Every file that the
// direct reader does not take is read this way, so Qt's lenient conversions
// (a value of another type reads as empty) are the format's.

#ifndef JSONVERB_H
#define JSONVERB_H

#include "engine.h"

#include <QJsonObject>

Verb verbFromJsonObject(const QJsonObject &root);

#endif // JSONVERB_H
