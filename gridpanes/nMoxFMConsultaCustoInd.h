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
  // Every shown tab into one workbook, a sheet per tab: the title bands of
  // the company's band layout ("Bandas" + code, when the screen gave it),
  // the month bands over their columns, the column captions and the rows
  // of the shown columns. Written beside and renamed when complete.
  void ExportarXLS(const std::string& arquivo);
  // The action: the workbook "<form class>.xlsx" in the output folder.
  void actExportarXLSExecute();

  std::map<std::string, TnGerenteGrade*> FDicGerentes;
  // Company of each tab, by view name.
  std::map<std::string, int> FEmpresaDaAba;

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
// A workbook sheet name from a tab caption: trimmed, without the characters a
// sheet name may not hold, at most 31 characters.
std::string NomePlanilhaDaAba(std::string_view caption);

}  // namespace gridpanes
