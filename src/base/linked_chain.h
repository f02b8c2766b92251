// A singly linked chain of heap nodes, each owning its `next`: freed front to back, the head left null.
#pragma once

template <typename T>
void free_chain(T*& head) {
    while (head) {
        T* next = head->next;
        delete head;
        head = next;
    }
}
