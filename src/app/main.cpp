/*
 * Runs the panel; the inner scope destroys the application before main returns.
 */
#include "mainapplication.h"

int main(int argc, char *argv[])
{
    int result = 0;
    {
        MainApplication application(argc, argv);
        application.init();
        result = application.exec();
    }
    return result;
}
