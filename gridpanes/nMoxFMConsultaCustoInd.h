#pragma once
// The payroll cost indicators: one tab per company over that company's own
// dataset, a percentage column per competence month and grouping columns by
// the chosen level of detail.
#include <functional>
#include <map>
#include <string>

#include "gridpanes/GerenteGrade.h"
#include "platform/core/Variant.h"

namespace gridpanes {

// What the opener registers as "LstCds": company code -> its dataset.
using TnListaCdsEmpresas = std::map<int, pl::TnClientDataSet*>;

class TnMoxFMConsultaCustoInd : public TnFrmDovodOrozacxGridCloseTab {
 public:
  void AfterConstruction() override;
  // Hides every tab, then rebuilds one tab per company.
  void actConfigurarCxGridExecute();
  // The manager reports a newly focused view.
  void FocoAlterado(const std::string& visao);

  std::map<std::string, TnGerenteGrade*> FDicGerentes;

  // "Empresa C[ - trade name]" and five blanks.
  static std::string CaptionEmpresa(int empresa);
  // The trade name of establishment 1 of the company (Null when none); the
  // database by default.
  static std::function<pl::Variant(int empresa)>& LerNomeFantasia();

 protected:
  void ConfigurarGerente() override;

 private:
  void AplicarColunas(TnGerenteGrade& g);
};

// A view name from a caption: letters and digits only.
std::string ConvertCaptionEmNome(std::string_view caption);

}  // namespace gridpanes
