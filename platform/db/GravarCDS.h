#pragma once
// A dataset written into a table by key, in one transaction (joined to an
// open one): a row whose key exists is updated, any other is inserted, so
// writing the same rows again replaces their values.
#include <string_view>

namespace pl {

class TnClientDataSet;
class TnDMConexao;

// The dataset's fields are the table's columns; `chaves` lists the key
// fields ("A;B;", names as the dataset has them). A failure undoes every row
// and raises. The flags, the progress frame and the mode are kept for the
// callers' sake. Returns the rows written.
int GravarCDS(TnClientDataSet& ds, std::string_view tabela, std::string_view chaves, bool = true, bool = true,
              bool = false, bool = false, bool = true, void* progresso = nullptr, TnDMConexao* con = nullptr,
              int modo = 1);

}  // namespace pl
