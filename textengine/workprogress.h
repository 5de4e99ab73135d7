#pragma once

#include <QtGlobal>

#include <atomic>

// How far a long piece of work on a text has come, and whether it is to
// stop: the work writes it, on a thread of its own, and whoever waits for it
// (the window, on its own thread) reads it and may ask it to stop.
class WorkProgress
{
public:
    void setTotal(qint64 total) { m_total.store(total, std::memory_order_relaxed); }
    // Adds what the work has done since it last said: the work may be done
    // in parts at once, each on a thread of its own.
    void advanceBy(qint64 done) { m_done.fetch_add(done, std::memory_order_relaxed); }

    // From 0 to 1; -1 where the work does not say how far it has come.
    double fraction() const
    {
        const qint64 total = m_total.load(std::memory_order_relaxed);
        return total > 0 ? double(m_done.load(std::memory_order_relaxed)) / double(total) : -1;
    }

    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }

private:
    std::atomic<qint64> m_total{0};
    std::atomic<qint64> m_done{0};
    std::atomic<bool> m_cancelled{false};
};
