#pragma once
// The person registration module: a client dataset over FUNCPESSOA whose
// statement the caller may replace, with the dictionary's labels (the photo
// column FOTOFUNC labelled "Foto") and the descriptions of its look-up
// columns. Stands where the registration catalogue's own module will.
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class TnMoxDMFuncPessoa : public pl::TnComponent {
 public:
  TnMoxDMFuncPessoa();

  // The statement Open runs (no parameters).
  std::string SQL;
  pl::TnClientDataSet& DataSet() { return FDataSet; }
  void Open();
  void Close() { FDataSet.Close(); }
  bool Active() const { return FDataSet.Active(); }
  // "value - description" of a look-up column of the current row; the
  // value alone for any other column.
  std::string EdFindValueDataSetLookup(std::string_view campo) const;
  // Same, for a field of any dataset with the person's columns.
  static std::string ValorComDescricao(const std::string& coluna, const pl::TField& f);
  // The registration shown: its rows written to the run's output.
  void Show();

 private:
  pl::TnClientDataSet FDataSet{"TnMoxDMFuncPessoa"};
};

}  // namespace staffdesk
