/*
 * Gathers what the edits of one change report and reduces it to the net effect. Additions and
 * removals are first logged as events in order; Finish then compares each item's presence before
 * its first event with that after its last. The added and removed lists are filled only there, so
 * Finish has to run after the last report and before they are read.
 */
#include "document/DocumentChange.h"

#include "model/Entry.h"
#include "model/Section.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

void DocumentChange::Changed(EDSItem* item)
{
    if (item)
        changed.push_back(item);
}

void DocumentChange::Added(EDSItem* item, Section* section)
{
    if (item)
        m_events.push_back({{item, section}, true});
}

void DocumentChange::Removed(EDSItem* item, Section* section)
{
    if (item)
        m_events.push_back({{item, section}, false});
}

void DocumentChange::Reordered(Section* section)
{
    if (section && std::find(reordered.begin(), reordered.end(), section) == reordered.end())
        reordered.push_back(section);
}

void DocumentChange::Finish()
{
    // Per item: whether it was in the document before its first event and after its last.
    struct Course {
        bool before;
        bool after;
        size_t last;
    };
    std::unordered_map<const EDSItem*, Course> courses;
    for (size_t i = 0; i < m_events.size(); ++i) {
        const Event& event = m_events[i];
        // Only an item's first event inserts a course, and its state before is the opposite of
        // that event. Added at 0 and removed at 2 gives before false, after false, last 2, so the
        // item enters neither list.
        auto [course, first] = courses.try_emplace(event.place.item, Course{!event.added, event.added, i});
        if (!first) {
            course->second.after = event.added;
            course->second.last = i;
        }
    }
    std::unordered_set<const EDSItem*> placed;
    for (size_t i = 0; i < m_events.size(); ++i) {
        const Event& event = m_events[i];
        const Course& course = courses[event.place.item];
        // Only the last event places the item, so it is listed once, with the section named last.
        if (course.last != i)
            continue;
        if (course.before == course.after) {
            // Out and in again (in again and out) within one change: changed, or never seen.
            if (course.after)
                changed.push_back(event.place.item);
            continue;
        }
        (course.after ? added : removed).push_back(event.place);
        placed.insert(event.place.item);
    }
    m_events.clear();
    std::unordered_set<const EDSItem*> seen;
    // The first mention of an item stays and later ones go, which keeps the order of the reports.
    std::erase_if(changed, [&](const EDSItem* item) { return placed.count(item) || !seen.insert(item).second; });
    for (const Place& gone : removed) {
        if (focus == gone.item)
            focus = gone.section;
    }
    // A second pass is needed when a section stands before its entry in removed: the first pass
    // moves the focus to that section after having passed it.
    for (const Place& gone : removed) {
        if (focus == gone.item)
            focus = nullptr;
    }
}
