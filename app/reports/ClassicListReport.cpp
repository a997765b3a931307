/*
 * Walks the aligned rows of one or two file pairs in lockstep and writes them as marked lines.
 * SaveResToFile_Old checks the session and runs a ClassicList, whose Run advances four row
 * counters: slots 0 and 1 for pair 1-2, slots 2 and 3 for pair 2-3. Classify reads a pair's rows,
 * separates matching from differing runs and passes the kind of row to Write. In relation-lines
 * mode one side can be held, and Run then gives it the same row again on the next step.
 */
#include "reports/ClassicListReport.h"

#include "reports/ReportOut.h"
#include "reports/ReportText.h"
#include "reports/zdxReportSession.h"

#include <algorithm>
#include <string>

namespace {

// Type 1 is a differing line and types 2 to 4 are padding; 0 and values outside 1 to 4 count as
// matching.
bool IsListDifference(int type)
{
    return type >= 1 && type <= 4;
}

bool IsListPadding(int type)
{
    return type >= 2 && type <= 4;
}

// The kind of two aligned rows of which one differs: 1 both lines, 2 the right line
// only, 3 the left line only, 4 neither; -1 for other shapes.
int DifferenceKind(int tl, int tr)
{
    if (tl == 1 && tr == 1)
        return 1;
    if (IsListPadding(tl) && tr == 1)
        return 2;
    if (tl == 1 && IsListPadding(tr))
        return 3;
    if (IsListPadding(tl) && IsListPadding(tr))
        return 4;
    return -1;
}

const char* MarkerOf(int kind)
{
    switch (kind) {
    case 0:
        return "  ";
    case 1:
        return "* ";
    case 2:
    case 5:
        return "!>";
    case 3:
    case 6:
        return "<!";
    case 4:
        return "!!";
    default:
        return "";
    }
}

class ClassicList
{
public:
    ClassicList(const zdxReportSession& session, ReportOut& out, unsigned showMode)
        : m_session(session), m_rows(*session.Rows()), m_out(out), m_showMode(showMode),
          m_threeWay(session.GetCompareMode() == 4), m_form(ReportTextForm(session))
    {
    }

    void Run()
    {
        const bool pair12 = m_session.HasPath(1) && m_session.HasPath(2);
        const bool pair23 = m_threeWay && m_session.HasPath(2) && m_session.HasPath(3);
        // A pair with a missing path counts 0 rows, which makes it inactive from the first step.
        int counts[4];
        for (int slot = 0; slot < 4; ++slot)
            counts[slot] = (slot < 2 ? pair12 : pair23) ? m_rows.ShownCount(slot, 0) : 0;
        const int largest = *std::max_element(counts, counts + 4);
        bool active12 = true;
        bool active23 = true;
        int step = 0;
        // Holds move a counter back; every hold is followed by a row that moves on, so
        // this bound is never reached by a sound line store.
        long long guard = 4LL * largest + 16;
        while (step < largest && guard-- > 0 && !m_out.Failed()) {
            // Takes back a held slot before the common increment below: a slot held on row 3 goes
            // to 2 and returns to 3. step follows the left slots, so holding slot 0 or 2 takes it
            // back too, while a held right slot lets it run on.
            for (int slot = 0; slot < 4; ++slot) {
                if (!m_hold[slot])
                    continue;
                if (m_rowOf[slot] > 0)
                    --m_rowOf[slot];
                if (slot == 0 || slot == 2)
                    --step;
            }
            // A pair that has run out stays inactive, even if a hold of the other pair takes step
            // back below its count.
            active12 = active12 && step < counts[0];
            active23 = active23 && step < counts[2];
            for (int slot = 0; slot < 4; ++slot) {
                ++m_rowOf[slot];
                m_hold[slot] = false;
            }
            ++step;
            if (active12)
                Classify(0, 1, true, false);
            if (active23)
                Classify(2, 3, false, active12);
        }
    }

private:
    // Reads the pair's two rows once. A row's text is valid only until the next read,
    // so the left one is kept in a buffer of its own.
    void ReadPair(int left, int right)
    {
        m_read[left] = m_rows.ReadRow(left, m_rowOf[left]);
        m_leftText.assign(m_read[left].text ? m_read[left].text : "", m_read[left].length);
        m_read[left].text = m_leftText.data();
        m_read[right] = m_rows.ReadRow(right, m_rowOf[right]);
    }

    void Classify(int left, int right, bool firstPair, bool sameStep)
    {
        ReadPair(left, right);
        const int tl = m_read[left].type;
        const int tr = m_read[right].type;
        const bool difference = IsListDifference(tl) || IsListDifference(tr);
        // The first row only sets the state, so the list does not open with a separator. Both
        // pairs share this state, and the show mode is applied later, so a separator also marks
        // runs whose rows are left out.
        if (m_firstTime) {
            m_firstTime = false;
            m_difference = difference;
        } else if (difference != m_difference) {
            m_difference = difference;
            m_out.Line(wxS("======="));
        }
        if (!IsListDifference(tl) && !IsListDifference(tr) && m_showMode != 1) {
            Write(0, left, right, firstPair, sameStep);
            return;
        }
        // Pair 2-3 lists the same shapes as pair 1-2: a line opposite any padding row.
        const int kind = DifferenceKind(tl, tr);
        if (kind >= 0) {
            if (m_showMode != 2)
                Write(kind, left, right, firstPair, sameStep);
            return;
        }
        if (m_session.IsRelationLinesMode())
            Relational(left, right, tl, tr, firstPair, sameStep);
    }

    // Handles a line opposite a matching row instead of padding: the line is written as one-sided
    // and the matching row is held. With left row 5 of type 1 and letter 'd', and right row 3 of
    // type 0 and letter 0, it writes kind 3, and the next step pairs left 6 with right 3.
    void Relational(int left, int right, int tl, int tr, bool firstPair, bool sameStep)
    {
        const int sl = m_read[left].letter;
        const int sr = m_read[right].letter;
        int kind = -1;
        int held = -1;
        if (tl == 1 && tr == 0 && (sl == 'c' || sl == 'd') && (sr == 'e' || sr == 0)) {
            kind = sr == 'e' ? 6 : 3;
            held = right;
        } else if (tr == 1 && tl == 0 && (sr == 'a' || sr == 'c') && (sl == 'b' || sl == 0)) {
            kind = sl == 'b' ? 5 : 2;
            held = left;
        }
        if (kind < 0)
            return;
        // Set even when the show mode suppresses the line, or the sides would lose their
        // alignment.
        m_hold[held] = true;
        if (m_showMode != 2)
            Write(kind, left, right, firstPair, sameStep);
    }

    // The number belongs to the left row, so kinds without a left line (2, 4 and 5) show none.
    bool ShowsNumber(int kind, bool firstPair) const
    {
        if (kind == 0 || kind == 1)
            return true;
        if (kind == 3 || kind == 6)
            return firstPair || m_session.IsRelationLinesMode();
        return false;
    }

    void AddBlanks(int count) { m_line.append(static_cast<size_t>(std::max(count, 1)), ' '); }

    void AddText(int slot)
    {
        ReportRowCell(m_read[slot], m_form, std::string::npos, m_out.Unicode(), m_cell);
        m_line += m_cell.bytes;
        m_unmappable += m_cell.unmappable;
    }

    // Write relies on the line being empty when it starts, because it takes the number's width
    // from the line's length.
    void EndLine()
    {
        m_out.Encoded(m_line.data(), m_line.size(), m_unmappable);
        m_out.LineEnd();
        m_line.clear();
        m_unmappable = 0;
    }

    void Write(int kind, int left, int right, bool firstPair, bool sameStep)
    {
        if (!firstPair && sameStep)
            m_out.LineEnd();
        const int real = m_read[left].realLine;
        m_number.clear();
        // The display row replaces a real line of 0 only to give a width; it is not written as a
        // number.
        const int numberLength =
            static_cast<int>(AppendReportNumber(m_number, real != 0 ? real : m_rowOf[left]));
        const bool shows = ShowsNumber(kind, firstPair);
        if (m_session.ShowsLineNumbers()) {
            // m_numberWidth is the width of the last number written for pair 1-2. If that was 2
            // and this row's number has one character, the blanks still fill 2.
            const int widest = std::max(m_numberWidth, numberLength);
            if (firstPair && shows) {
                if (real != 0) {
                    m_line += m_number;
                    m_numberWidth = static_cast<int>(m_line.length());
                }
            } else if (firstPair || sameStep) {
                AddBlanks(widest);
            } else if (shows && real > 0) {
                m_line += m_number;
            } else {
                AddBlanks(numberLength);
            }
        }
        // Taken before the label and text are added, so that the second line of a changed row can
        // be indented by the number field alone.
        const size_t fieldWidth = m_line.length();
        if (m_threeWay)
            m_line += firstPair ? "\t[ 1 - 2 ]" : "\t[ 2 - 3 ]";
        m_line += '\t';
        m_line += MarkerOf(kind);
        m_line += '\t';
        AddText(kind == 2 || kind == 5 ? right : left);
        if (kind == 1) {
            EndLine();
            if (m_session.ShowsLineNumbers())
                AddBlanks(static_cast<int>(fieldWidth));
            if (m_threeWay)
                m_line += "\t         ";
            m_line += '\t';
            m_line += MarkerOf(kind);
            m_line += '\t';
            AddText(right);
        }
        EndLine();
        if (m_threeWay && !firstPair)
            m_out.LineEnd();
    }

    const zdxReportSession& m_session;
    const zdxReportRows& m_rows;
    ReportOut& m_out;
    unsigned m_showMode;
    bool m_threeWay;
    stReportTextForm m_form;
    // Rows count from 1, so 0 means not started. File 2 has two slots, 1 and 2, because its rows
    // are aligned separately in each pair.
    int m_rowOf[4] = {0, 0, 0, 0};
    bool m_hold[4] = {false, false, false, false};
    bool m_difference = false;
    bool m_firstTime = true;
    int m_numberWidth = 0;
    // The rows of the current step and buffers reused from line to line.
    stReportRow m_read[4];
    // The left row's text points in here, so a pair must be written before ReadPair runs for the
    // other one.
    std::string m_leftText;
    stReportCell m_cell;
    std::string m_number;
    std::string m_line;
    long long m_unmappable = 0;
};

} // namespace

void SaveResToFile_Old(const zdxReportSession& session, ReportOut& out, unsigned showMode)
{
    const int mode = session.GetCompareMode();
    const zdxReportRows* rows = session.Rows();
    // The ClassicList constructor dereferences the rows, so they must be checked first; if a
    // condition fails, nothing is written.
    if ((mode != 3 && mode != 4) || !session.HasTextController() || !rows || !rows->Inited() ||
        !session.AllIsHere())
        return;
    ClassicList(session, out, showMode).Run();
}
