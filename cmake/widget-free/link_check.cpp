// Linked with every object of one widget-free library and with what that library links (Qt Core
// and other widget-free libraries): a call into a widget library is an undefined reference here.
int main()
{
    return 0;
}
