#pragma once
// Gravity on the block records: which block falls, and to which row, before anything moves.
//
// The board's records (`MapDict`) carry names and colour names as text, which makes the solve
// slow to run on them directly. `GravityBoard` holds the same records once, and rows of small
// pieces that point back at them; the solve moves pieces. Its result is exactly what the solve
// on the mapdict gives: the same rows, the same records in the same order.
#include <string>
#include <vector>

#include "core/Blockinfo.h"
#include "core/Cells.h"

namespace qf::core {

// listtoarray: the occupied cells of one row of records.
RowCells listtoarray(const std::vector<Blockinfo>& row);

class GravityBoard {
 public:
  // One record in a row: a copy of the record's geometry, the row it is to stand in, and the
  // record it came from (whose other fields a fall never changes).
  struct Piece {
    int x = 0;
    int len = 1;
    int row = 0;         // blocky
    int record = 0;      // index into records()
    unsigned cells = 0;  // bit c for each cell c it covers on the board
    bool fits = true;    // can stand on the board: no cells, or all of them within the 8 columns
  };
  struct Row {
    std::string key;
    std::vector<Piece> pieces;
  };

  // The board as rebuilt: rows in the order given, records appended in board order.
  static GravityBoard FromMapDict(const MapDict& dict);
  // Adds a row under `key`, or returns the existing row of that key (the mapdict's GetOrAdd).
  int AddRow(const std::string& key);
  // Appends a record to a row; its index in records() is the order of the calls.
  void AddRecord(int row, Blockinfo record);

  // BlockReferer: ten sweeps; in each, for m = 1 ... rows - 1, the records of the row named m
  // whose cells are all free in the row named m - 1 (its occupancy taken before any of them
  // moves) fall into it, appended in list order, each taking out of row m the first record of
  // its name. A row name missing from the board skips that pair.
  void BlockReferer();

  // The rows and their records as they now stand, in the mapdict's form.
  MapDict ToMapDict() const;
  // Every record in row order, as BlockReferer hands them out (name, record).
  std::vector<std::pair<std::string, Blockinfo>> Records() const;
  // Per record, in the order they were added: the target row of the block of that name (the
  // last record of the name in row order, as a lookup of the solved records by name finds it).
  std::vector<int> TargetRows() const;
  // needdomoveblockcount: records whose target row differs from the row they stood in.
  int FallingCount() const;

  const std::vector<Row>& rows() const { return rows_; }
  const std::vector<Blockinfo>& records() const { return records_; }

 private:
  bool SameName(int a, int b) const;

  std::vector<Row> rows_;
  std::vector<Blockinfo> records_;
  std::vector<Piece> falling_;  // scratch of one step, kept to spare the allocations
};

}  // namespace qf::core
