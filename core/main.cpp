// orvane: the HTML editor.
#include "orvanestart.h"

int main(int argc, char *argv[])
{
    return RunOrvane(argc, argv);
}
