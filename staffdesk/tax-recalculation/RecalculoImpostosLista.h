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

namespace pl {
struct TConfigConexao;
}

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

// What a list covers, for the question that offers to continue it: the
// lines left after `concluidas`, their companies ("1 e 2") and their
// competences ("06/2025 a 07/2025", or one month).
struct TnResumoRecalcImp {
  int Total = 0, Concluidas = 0;
  std::string Empresas, Competencias;
};
TnResumoRecalcImp ResumirListaRecalcImp(const TnListaRecalcImp& lista, int concluidas);

// Folder of the work files and of the error report: the setting
// PastaRecalculoImpostos, else $FOLHA_DADOS, else the
// user's data folder ($XDG_DATA_HOME/folha, ~/.local/share/folha), else
// <temp>/folha-<uid> (mode 0700, refused when not the user's own); created
// on demand.
std::filesystem::path PastaTrabalhoRecalcImp();

// The database a list belongs to, as its resume finds it again: the
// embedded file's full path (or the server's "host:path"), or PostgreSQL's
// host, port and database name; never a user or password.
std::string IdentidadeBancoRecalcImp(const pl::TConfigConexao& cfg);
// The folder of the list and progress of the database `identidade`: one of
// the work folder per database (named by a digest of the identity, which a
// file inside keeps), so that a run on one database never resumes another's.
std::filesystem::path PastaRetomadaRecalcImp(const std::filesystem::path& pasta,
                                             const std::string& identidade);
// Writes the identity beside the list; true when the folder's identity file
// names `identidade` (a folder of another database, or of none, is not
// resumed).
inline constexpr const char* kArqIdentidadeRecalcImp = "Banco.txt";
void GravarIdentidadeRecalcImp(const std::filesystem::path& pastaRetomada, const std::string& identidade);
bool IdentidadeConfereRecalcImp(const std::filesystem::path& pastaRetomada, const std::string& identidade);

}  // namespace staffdesk
