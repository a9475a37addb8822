// SPDX-FileCopyrightText: 2026 The Hebrew Verb Finder developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing: a verb file, byte for byte as the sample files are laid out.
#include "lexiconstages.h"

namespace {

QString jsonString(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + u'"';
}

QString indent(int level)
{
    return QString(2 * level, u' ');
}

// Members of one object, each already written, joined as the samples do.
QString object(const QStringList &members, int level)
{
    return QStringLiteral("{\n") + members.join(QStringLiteral(",\n")) + u'\n' + indent(level) + u'}';
}

QString member(const QString &key, const QString &value, int level)
{
    return indent(level) + jsonString(key) + QStringLiteral(": ") + value;
}

// The members of the object under tenseName: the forms of the parts that
// stand in it, the future's holding the infinitive and the imperative too.
QStringList formMembers(const LexiconBinyan &binyan, const QString &tenseName)
{
    QStringList forms;
    for (int t = 0; t < tenseCount; ++t) {
        const Tense tense = Tense(t);
        if (tenseKey(tense) != tenseName || !binyan.has(tense))
            continue;
        const QStringList &keys = tenseKeys(tense);
        for (int i = 0; i < keys.size(); ++i) {
            const QString form = binyan.tenses[tense].forms.value(i);
            if (!form.isEmpty()) // an imperative left out
                forms.append(member(keys.at(i), jsonString(form), 5));
        }
    }
    return forms;
}

QString binyanObject(const LexiconBinyan &binyan)
{
    QStringList tenses;
    for (const QString &tenseName : {tenseKey(Present), tenseKey(Past), tenseKey(Future)}) {
        const QStringList forms = formMembers(binyan, tenseName);
        if (!forms.isEmpty())
            tenses.append(member(tenseName, object(forms, 4), 4));
    }
    const QStringList members = {
        member(translationKey.text(), jsonString(binyan.translation), 3),
        member(conjugationKey.text(), object(tenses, 3), 3),
    };
    return object(members, 2);
}

} // namespace

QByteArray verbFileJson(const LexiconVerb &verb)
{
    QStringList letters;
    for (const QString &letter : verb.root)
        letters.append(indent(2) + jsonString(letter));
    const QString root =
        QStringLiteral("[\n") + letters.join(QStringLiteral(",\n")) + u'\n' + indent(1) + u']';

    QStringList binyanim;
    for (const LexiconBinyan &binyan : verb.binyanim)
        binyanim.append(member(binyan.name, binyanObject(binyan), 2));

    const QStringList members = {
        member(lemmaKey.text(), jsonString(verb.lemma), 1),
        member(rootKey.text(), root, 1),
        member(binyanimKey.text(), object(binyanim, 1), 1),
    };
    return (object(members, 0) + u'\n').toUtf8();
}
