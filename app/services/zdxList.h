// The program's doubly linked list. Nodes are carved out of blocks of a fixed
// number of nodes and recycled through a free list, so adding costs one heap
// allocation per block instead of one per element; an emptied list gives all of
// its blocks back. Nodes never move, so positions stay valid while other
// elements come and go. A list is used by one thread at a time; lists that
// several threads reach are guarded by their owners.
#pragma once

#include <wx/object.h>

#include <new>

// Opaque position of one element; null means "no element".
struct __zdxNodeTag;
typedef __zdxNodeTag* __zdxNode;

template <class TYPE, class ARG_TYPE = const TYPE&> class zdxList : public wxObject
{
public:
    explicit zdxList(int blockSize = 10) : m_blockSize(blockSize > 0 ? blockSize : 1) {}
    ~zdxList() override { RemoveAll(); }
    zdxList(const zdxList&) = delete;
    zdxList& operator=(const zdxList&) = delete;

    int Count() const { return m_count; }
    __zdxNode HeadPosition() const { return Pos(m_head); }
    __zdxNode TailPosition() const { return Pos(m_tail); }
    // A null position reads as the blank element and has no neighbours.
    TYPE& ElementAt(__zdxNode position) { return position ? Node(position)->Data() : m_blank; }
    const TYPE& ElementAt(__zdxNode position) const
    {
        return position ? Node(position)->Data() : m_blank;
    }
    __zdxNode NextPosition(__zdxNode position) const
    {
        return position ? Pos(Node(position)->next) : nullptr;
    }
    __zdxNode PrevPosition(__zdxNode position) const
    {
        return position ? Pos(Node(position)->prev) : nullptr;
    }
    // Blocks currently held; lets callers see that an emptied list owns none.
    int BlockCount() const { return m_blockCount; }

    __zdxNode AddHead(ARG_TYPE value)
    {
        xNode* node = NewNode(nullptr, m_head);
        node->Data() = value;
        if (m_head)
            m_head->prev = node;
        else
            m_tail = node;
        m_head = node;
        return Pos(node);
    }

    __zdxNode AddTail(ARG_TYPE value)
    {
        xNode* node = NewNode(m_tail, nullptr);
        node->Data() = value;
        if (m_tail)
            m_tail->next = node;
        else
            m_head = node;
        m_tail = node;
        return Pos(node);
    }

    __zdxNode InsertBefore(__zdxNode position, ARG_TYPE value)
    {
        if (!position)
            return AddHead(value);
        xNode* at = Node(position);
        xNode* node = NewNode(at->prev, at);
        node->Data() = value;
        if (at->prev)
            at->prev->next = node;
        else
            m_head = node;
        at->prev = node;
        return Pos(node);
    }

    __zdxNode InsertAfter(__zdxNode position, ARG_TYPE value)
    {
        if (!position)
            return AddTail(value);
        xNode* at = Node(position);
        xNode* node = NewNode(at, at->next);
        node->Data() = value;
        if (at->next)
            at->next->prev = node;
        else
            m_tail = node;
        at->next = node;
        return Pos(node);
    }

    // An empty list answers a copy of the blank element and stays as it is.
    TYPE RemoveHead()
    {
        if (!m_head)
            return m_blank;
        xNode* old = m_head;
        TYPE value = old->Data();
        m_head = old->next;
        if (m_head)
            m_head->prev = nullptr;
        else
            m_tail = nullptr;
        FreeNode(old);
        return value;
    }

    TYPE RemoveTail()
    {
        if (!m_tail)
            return m_blank;
        xNode* old = m_tail;
        TYPE value = old->Data();
        m_tail = old->prev;
        if (m_tail)
            m_tail->next = nullptr;
        else
            m_head = nullptr;
        FreeNode(old);
        return value;
    }

    void RemoveAt(__zdxNode position)
    {
        if (!position)
            return;
        xNode* node = Node(position);
        if (node == m_head)
            m_head = node->next;
        else
            node->prev->next = node->next;
        if (node == m_tail)
            m_tail = node->prev;
        else
            node->next->prev = node->prev;
        FreeNode(node);
    }

    void RemoveAll()
    {
        for (xNode* node = m_head; node; node = node->next)
            node->Data().~TYPE();
        m_head = m_tail = m_free = nullptr;
        m_count = 0;
        while (m_blocks) {
            xNode* older = m_blocks->next;
            ::operator delete(m_blocks);
            m_blocks = older;
        }
        m_blockCount = 0;
    }

    // The first element after start (from the head when start is null) equal to value.
    __zdxNode Find(ARG_TYPE value, __zdxNode start = nullptr) const
    {
        for (xNode* node = start ? Node(start)->next : m_head; node; node = node->next) {
            if (node->Data() == value)
                return Pos(node);
        }
        return nullptr;
    }

    void SetAt(__zdxNode position, ARG_TYPE value)
    {
        if (position)
            Node(position)->Data() = value;
    }

private:
    // The element lives in raw storage so that free nodes hold no object.
    struct xNode
    {
        xNode* next;
        xNode* prev;
        alignas(TYPE) unsigned char storage[sizeof(TYPE)];
        TYPE& Data() { return *std::launder(reinterpret_cast<TYPE*>(storage)); }
    };

    static __zdxNode Pos(xNode* node) { return reinterpret_cast<__zdxNode>(node); }
    static xNode* Node(__zdxNode position) { return reinterpret_cast<xNode*>(position); }

    // A block is one heap array: its first slot links to the block before it,
    // the others are nodes.
    void AddBlock()
    {
        xNode* block = static_cast<xNode*>(::operator new(sizeof(xNode) * (m_blockSize + 1)));
        block->next = m_blocks;
        m_blocks = block;
        ++m_blockCount;
        for (int i = m_blockSize; i >= 1; --i) {
            block[i].next = m_free;
            m_free = &block[i];
        }
    }

    xNode* NewNode(xNode* prev, xNode* next)
    {
        if (!m_free)
            AddBlock();
        xNode* node = m_free;
        m_free = node->next;
        node->prev = prev;
        node->next = next;
        new (node->storage) TYPE();
        ++m_count;
        return node;
    }

    void FreeNode(xNode* node)
    {
        node->Data().~TYPE();
        node->next = m_free;
        m_free = node;
        if (--m_count == 0)
            RemoveAll();
    }

    TYPE m_blank{};
    xNode* m_head = nullptr;
    xNode* m_tail = nullptr;
    int m_count = 0;
    xNode* m_free = nullptr;
    xNode* m_blocks = nullptr;
    int m_blockSize;
    int m_blockCount = 0;
};
