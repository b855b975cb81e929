#pragma once
// The work list of the tax recalculation over companies and periods
// ("RecalcImpEmp.txt"), its progress file ("Recalc.txt") and the folder they
// live in. The list's first line holds what the whole run shares (employees
// and the three correction values); every other line one calculation period,
// fields separated by ";" so that no code or mask can shift another.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"

namespace staffdesk {

struct TnCabecalhoRecalcImp {
  std::string Funcs;
  int TipoCorrecao = 0;
  bool AlterarValorExistente = false;
  std::string Eventos;
  bool operator==(const TnCabecalhoRecalcImp&) const = default;
};

struct TnLinhaRecalcImp {
  int CodigoEmpresa = 0;
  int CodigoPerCalculo = 0;
  int CodigoTipoCalc = 0;
  pl::TDateTime Compet = 0;       // first day of the month
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  pl::TDateTime DataPgto = 0;     // 0: none
  int TipoDctoCompl = 0;
  int CodigoTpCalcCompl = 0;
  int CodigoPerCalcCompl = 0;
  int Mascara = 0;
  pl::TDateTime DataPgtoDiret = 0;
  bool operator==(const TnLinhaRecalcImp&) const = default;
};

std::string EscreverCabecalhoRecalcImp(const TnCabecalhoRecalcImp& c);
std::string EscreverLinhaRecalcImp(const TnLinhaRecalcImp& l);
// Raise pl::Exception naming the line when it is not one this screen wrote.
TnCabecalhoRecalcImp LerCabecalhoRecalcImp(std::string_view linha);
TnLinhaRecalcImp LerLinhaRecalcImp(std::string_view linha, int numero);

struct TnListaRecalcImp {
  TnCabecalhoRecalcImp Cabecalho;
  std::vector<TnLinhaRecalcImp> Linhas;
};
// Whole files, lines ended by CR LF; writing replaces the file.
void GravarListaRecalcImp(const std::filesystem::path& arq, const TnListaRecalcImp& lista);
TnListaRecalcImp LerListaRecalcImp(const std::filesystem::path& arq);
void GravarProgressoRecalcImp(const std::filesystem::path& arq, int concluidas);
// Completed lines: the number of the file's last line (0 when not a number);
// nullopt when the file holds no line.
std::optional<int> LerProgressoRecalcImp(const std::filesystem::path& arq);

// Folder of the work files and of the error report: the setting
// PastaRecalculoImpostos, else $FOLHA_DADOS, else the
// user's data folder ($XDG_DATA_HOME/folha, ~/.local/share/folha), else
// <temp>/folha-<uid> (mode 0700, refused when not the user's own); created
// on demand.
std::filesystem::path PastaTrabalhoRecalcImp();

}  // namespace staffdesk
