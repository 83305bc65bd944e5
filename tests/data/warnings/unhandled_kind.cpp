// A kind added to an enumeration and left out of a switch over it. Built with the project's warning
// flags, the build must refuse it; with the case handled (VELMORA_HANDLED) it must build.
enum class Kind { First, Second, Added };

int weight(Kind kind)
{
    switch (kind) {
    case Kind::First:
        return 1;
    case Kind::Second:
        return 2;
#ifdef VELMORA_HANDLED
    case Kind::Added:
        return 3;
#endif
    }
    return 0;
}
