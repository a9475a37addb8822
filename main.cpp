#include "mainwindow.h"

#include <QApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[])
{
#ifdef __GLIBC__
    // The window loads the verb library on every processor, and glibc grows
    // the heap of each thread but the first one page at a time, each page an
    // mprotect call that holds the process's memory-map lock while the other
    // threads wait for it. With this pad a thread's heap is made writable at
    // once, up to its 64 MB: address space only, as a page takes memory when
    // it is first written.
    mallopt(M_TOP_PAD, 64 << 20);
#endif
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
