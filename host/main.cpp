#include <cstdio>

int main() {
    std::puts("jexa-sim");
    return 0;
}
