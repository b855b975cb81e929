#pragma once
// The documents of automated runs meant for the maker's document portal and
// employee portal: the catalogue of the reports a step prints
// (CALCAUTORELATORIO), the employees and establishments that get a file of
// their own, the register of the files (CALCAUTOARQFENDO) and their sending.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enums.h"
#include "platform/core/Variant.h"

namespace pl {

class TnAviso;
class TnClientDataSet;

// Guide type of a registered file; the number is what the register stores.
enum TnTipoGuia : int {
  tgTodas = 0,
  tgGPS = 1,
  tgIRRF = 2,
  tgPIS = 3,
  tgHolerite = 4,
  tgSindical = 5,
  tgRelatorios = 6,
};
// "Todas", "GPS", "IRRF", "PIS", "Holerite", "Sindical", "Relatórios".
const char* NomeTipoGuia(int tipo);
// The display name of a step of the automated run ("Cálculo Folha", …).
const char* NomeEtapaCalcAuto(int etapa);

inline constexpr const char* kNaoSincronizado = "Não Sincronizado";
inline constexpr const char* kSincronizado = "Sincronizado";

struct TnDadosEstab {
  int CodigoEstab = 0;
  std::string NomeEstab;
  std::string CNPJ;  // as stored
};

// One file of a run registered for the portals.
struct TnArquivoFendo {
  std::string Status = kNaoSincronizado;
  TnEtapaCalcAuto Etapa = tNenhum;
  bool Enviar = false;
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  std::string NomeEstab;
  int TipoGuia = 0;
  std::string Arquivo;
  std::string Tipo;
  std::string CNPJ;
  bool Sarvela = false;
  std::string EmailFunc;
  int CodigoPerCalculo = 0;
  TDateTime Competencia = 0;
  std::string NomeRelatorio;
  int CodigoFuncContr = 0;
};

// What a portal answered for one file: accepted or not, in its own words.
struct TnRespostaPortal {
  bool Aceito = false;
  std::string Mensagem;
};

// The notice of a file kept back because no portal sender is bound.
inline constexpr const char* kPortalNaoConfigurado = "não enviado: portal não configurado";

// What actually reaches the portals, bound by the host: takes the file of
// the current row of `arquivo` (columns of CALCAUTOARQFENDO) and answers
// for it; raises for a file it cannot deliver.
class IEnvioPortal {
 public:
  virtual ~IEnvioPortal() = default;
  virtual TnRespostaPortal Enviar(const TnClientDataSet& arquivo) = 0;
};

class TnMoxCalcAutoFendo {
 public:
  TnMoxCalcAutoFendo();
  ~TnMoxCalcAutoFendo();
  int CodigoConfig = 0;

  // The report catalogue, keyed by ETAPA and CODIGORELATORIO (read once).
  TnClientDataSet& GetCurRelatorios();
  // Positions the catalogue on the step's report; false when it has none.
  bool LocalizarRelatorio(int etapa, int codigoRelatorio);

  // The contracts of the company's base period that get a payslip
  // (CODIGOFUNCCONTR, ENDERELETR), for BuscarFuncionarios.
  void CarregarFuncionarios(int codigoPerCalculo, int codigoEmpresa);
  TnClientDataSet& BuscarFuncionarios(std::string_view codigoEmpresa);
  // The company's establishments active in the competence.
  std::vector<TnDadosEstab> BuscarEstab(int codigoEmpresa, TDateTime fimCompetencia, TDateTime competencia);

  // Holds a file of the run (replacing one of the same key) until Gravar.
  void inserirArquivo(const TnArquivoFendo& a);
  // Stores the held rows of the competence in CALCAUTOARQFENDO, in one
  // transaction (undone on failure).
  void Gravar(TDateTime compet);

  // The registered files of the configuration with the names of company,
  // configuration and establishment.
  std::unique_ptr<TnClientDataSet> BuscarResultados();
  // The object's rows (the register of the configuration, loaded by
  // Carregar, and what was held since), with SELECIONADO; takes a filter.
  TnClientDataSet& Dados();
  void Carregar();

  // Sends the rows that pass the filter of Dados (automatic: the run's own
  // send, rows whose step sends and that are not synchronised). A row the
  // portal accepted becomes "Sincronizado" (a confirmation with its answer);
  // a refusal, a failure or no sender bound leaves it unsent with an error
  // notice naming the file; without a notice group the errors are raised
  // together after every row was tried.
  void enviarRelatorioFendo(bool automatico, TDateTime compet, TnAviso* aviso);

  // The sender the host bound for the process (null: none, nothing leaves
  // the machine); the binding outlives this object, which each run frees.
  void SetEnvio(IEnvioPortal* envio);
  IEnvioPortal* Envio() const;

 private:
  void CriarDados();
  std::unique_ptr<TnClientDataSet> relatorios_;
  std::unique_ptr<TnClientDataSet> funcionarios_;
  std::unique_ptr<TnClientDataSet> dados_;
  int empresaFuncionarios_ = 0;
};

TnMoxCalcAutoFendo& ControleArquivosCalcAutoFendo();
void LiberarControleArquivosCalcAutoFendo();

}  // namespace pl
