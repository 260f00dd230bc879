// The test programs' precompiled header is compiled with this program, which does nothing.
int main()
{
    return 0;
}
