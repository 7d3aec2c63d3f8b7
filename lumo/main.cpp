// orvlumo: the companion plain-text editor.
#include "lumoprogram.h"

int main(int argc, char *argv[])
{
    return Lumo::RunLumo(argc, argv);
}
