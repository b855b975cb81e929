#pragma once
// The data dictionary: for a type or field name ("DICDATA", "DICSIMNAO",
// "CodigoEmpresa"...), the kind of value, caption, size, mask, options and
// look-up that items and dataset fields take. Names ignore case.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screens/ParamItem.h"

namespace pl {

class TnClientDataSet;

struct TnDefinicaoCampo {
  std::string Nome;
  TnTipoValor Tipo = TnTipoValor::Texto;  // Auto: gives an item only its caption
  std::string Caption;
  int Tamanho = 0;                 // characters of a text (0: free)
  std::string Mascara;
  std::string Opcoes;              // "Sim=1;Não=0;"
  int TipoInclusao = 1;            // of a selection: 1 numeric, 2 hierarchical text, 3 date
  // Look-up: the row of TabelaLookup whose CampoChaveLookup equals the value.
  std::string TabelaLookup;
  std::string CampoChaveLookup;
  std::string CampoDescricaoLookup;

  // The look-up screen that serves the field's link ("nmoxDCFuncionario"),
  // when it is a registered screen rather than a table.
  std::string ConsultaLookup;

  bool TemLookup() const { return !TabelaLookup.empty() && !CampoChaveLookup.empty(); }
};

class TnDicionarioDados {
 public:
  TnDicionarioDados();
  // Adds or replaces a definition. Table and column names must be plain
  // identifiers; anything else raises.
  void Registrar(TnDefinicaoCampo def);
  const TnDefinicaoCampo* Buscar(std::string_view nome) const;
  std::vector<std::string> Nomes() const;

 private:
  std::vector<TnDefinicaoCampo> defs_;
};

// The process-wide dictionary, with the platform's types registered.
TnDicionarioDados& DicionarioDados();

// One field's definition; nullptr when the dictionary has none.
const TnDefinicaoCampo* PegarDefinicao(std::string_view campo);
// Applies the definitions to the dataset's fields: display label from the
// caption, where the dictionary knows the field.
void Dicionario(TnClientDataSet& ds);
// A copy of the dataset with, for each field whose definition has a look-up,
// the look-up's description column added after the fields (read from the
// process's connection; Null where no row matches).
std::unique_ptr<TnClientDataSet> AddFieldLookup(TnClientDataSet& ds);
// Same, with the caller's own look-ups (by field name) before the dictionary's.
std::unique_ptr<TnClientDataSet> AddFieldLookup(TnClientDataSet& ds, const std::vector<TnDefinicaoCampo>& proprias);
// The description column AddFieldLookup added for a key column of the
// dataset ("" when none).
std::string FindLookupResultField(const TnClientDataSet& ds, std::string_view campoChave,
                                  const std::vector<TnDefinicaoCampo>& proprias = {});

}  // namespace pl
