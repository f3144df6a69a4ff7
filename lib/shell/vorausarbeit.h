#pragma once

#include <future>

// Work that start-up may begin early in a thread of its own, so that it runs
// while other things are done; whoever needs it later takes its result, or
// does the work then if nobody began it.
template <typename T> class Vorausarbeit {
public:
    explicit Vorausarbeit(T (*arbeit)())
        : m_arbeit(arbeit)
    {
    }

    void beginnen()
    {
        if (!m_laeuft.valid())
            m_laeuft = std::async(std::launch::async, m_arbeit);
    }

    T nehmen() { return m_laeuft.valid() ? m_laeuft.get() : m_arbeit(); }

private:
    T (*m_arbeit)();
    std::future<T> m_laeuft;
};
