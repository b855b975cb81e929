#pragma once
// The older direct accounting text writers: one writer per outside
// accounting system, each walking the entries of a run and writing its lines
// straight into a single-byte file. `Gerar` picks the writer by layout code.
//
// Every file is written under a temporary name in its folder and takes its
// name only when the writer ends normally: a failure leaves no file of that
// name (an earlier one stays as it was). Values too wide for their field are
// refused with a message naming the layout, the field and the entry; free
// texts are cut to their field.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/accounting/Dadoscontabiliza.h"

namespace pl {
class TnFileStreamNotUnicode;
}

// A row of the relation of payroll accounts and cost centres to Logix accounts.
struct TnRelacaoLogix {
  std::int64_t ContaCtb = 0;
  double CodigoCentroCusto = 0;
  std::string CodigoDestino;
};

// The look-ups of the writers. The default reads the database; tests and
// other sources may give their own.
class TnConsultasTxtCtb {
 public:
  virtual ~TnConsultasTxtCtb() = default;
  // Name of an accounting location of the company ("LocalContabil01").
  virtual std::optional<std::string> NomeLocalCtb(int codigoEmpresa, std::int64_t codigoLocalCtb) = 0;
  // Accounting location of an other company of the company; 0 when none.
  virtual std::int64_t LocalCtbOutraEmp(int codigoEmpresa, int codigoOutEmp) = 0;
  // Name of an accounting table ("TabelaContabil04").
  virtual std::optional<std::string> NomeTabelaCtb(int codigoTabCtb) = 0;
  // Classification and alias of an account of the company's chart.
  virtual std::optional<std::pair<std::string, std::string>> ContaPlano(int codigoEmpresa, std::int64_t conta) = 0;
  // Classification of a cost centre of the company.
  virtual std::optional<std::string> ClassifCentroCusto(int codigoEmpresa, double codigoCentroCusto) = 0;
  // Description of a standard history (HISTORICOCTB).
  virtual std::optional<std::string> DescrHistorico(int codigoHist) = 0;
  // Registration number of the company's establishment whose accounting
  // establishment is `codigoEstabCtb`, as stored; empty when none.
  virtual std::string InscrEstabCtb(int codigoEmpresa, int codigoEstabCtb) = 0;
  // The company's rows of RELACMOXLOGIX, by account and cost centre.
  virtual std::vector<TnRelacaoLogix> RelacaoLogix(int codigoEmpresa) = 0;
  // The company's outside accounts by payroll account (RELACMOXPLANOCONTAS).
  virtual std::map<std::int64_t, std::int64_t> RelacaoPlanoContas(std::int64_t codigoEmpresa) = 0;
  // Accounting establishment of each establishment of the company (CFGESTABMOX).
  virtual std::map<int, int> EstabCtb(int codigoEmpresa) = 0;
};

// The database look-ups, each query opened on first use for one file.
std::unique_ptr<TnConsultasTxtCtb> CriarConsultasTxtCtbBanco();

class TkivOGerarArqTxtCtb {
 public:
  TkivOGerarArqTxtCtb();
  ~TkivOGerarArqTxtCtb();
  TkivOGerarArqTxtCtb(const TkivOGerarArqTxtCtb&) = delete;
  TkivOGerarArqTxtCtb& operator=(const TkivOGerarArqTxtCtb&) = delete;

  // Writes the whole file `ANomeArq` in layout `ATipoArqTexto` (code 2 adds
  // to an existing file). A code without a writer is refused before any file
  // is touched.
  void Gerar(int ACodigoTipoCalc, int ATipoArqTexto, pl::TDateTime ADataLcto, const std::string& ANumeroDocto,
             const std::string& ANomeArq, TContabiliza* AItensCtb, int ACodigoEmpresa);

  // True when `Gerar` has a writer for the code.
  static bool TemGerador(int ATipoArqTexto);

  // Amount as "###########0.00" with the system's decimal separator; with
  // `ponto` every "," becomes ".".
  static std::string ConverteValor(double valor, bool ponto);

  // History of the entry (standard description without its bracketed
  // markers, then the complement) cut into lines of `largura` characters,
  // at most `maxLinhas` of them added to `linhas`.
  void GerarHistorico(const TContabilizaLctCtb& lct, int largura, std::vector<std::string>& linhas, int maxLinhas);

  // Replaces the database look-ups (kept for every later file).
  void SetConsultas(std::unique_ptr<TnConsultasTxtCtb> consultas);

 private:
  using Stream = pl::TnFileStreamNotUnicode;
  class TnSaida;

  TnConsultasTxtCtb& Consultas();

  void GerarArquivosTovaris(pl::TDateTime data, const TContabiliza& itens, Stream& s, int tipo,
                            const std::string& nomeArq);
  void GerarArquivosSysmo(pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosNM(pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosFord(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosLASA(pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosWK(pl::TDateTime data, const TContabiliza& itens, Stream& s);

  void GerarArquivosStrategya(const TContabiliza& itens, Stream& s);
  void GerarArquivosDatacel(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosPH(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosMicrocel(pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosPontes(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);

  void GerarArquivosNovaEra(pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosSAP(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s,
                        int codigoTipoCalc);
  void GerarArquivosSeprocom(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosProdesys(pl::TDateTime data, const TContabiliza& itens, Stream& s);

  void GerarArquivosNBS(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s,
                        const std::string& nomeArq, int modo);
  void GerarArquivosFocco3i(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s,
                            int tipo);
  void GerarArquivosKugel(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosKugelFilial(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                Stream& s);
  void GerarArquivosOutros(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);

  void GerarArquivosPROSYST(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosDATASUL(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s,
                            int tipo, const std::string& nomeArq);
  void GerarArquivosLOGIX(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s,
                          int tipo, int codigoEmpresa);
  void GerarArquivosCNPAPOLLO(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosFIATNET(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosOUTROSSP(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosMAXICOM(pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosRMSaldus(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);

  void GerarArquivosMorvane(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s,
                            int codigoTipoCalc);
  void GerarArquivosSiare(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s,
                          int tipo, int codigoEmpresa);
  void GerarArquivosDelSoft(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);

  void GerarArquivosTasy(const std::string& docto, pl::TDateTime data, const TContabiliza& itens, Stream& s);
  void GerarArquivosSystemLayout2(const std::string& docto, pl::TDateTime data, const TContabiliza& itens,
                                  Stream& s);
  void GerarArquivosCLEBrasil(const TContabiliza& itens, Stream& s);
  void GerarArquivosKnowHow(const TContabiliza& itens, Stream& s, pl::TDateTime data);
  void GerarArquivosEBS(const TContabiliza& itens, Stream& s, pl::TDateTime data, const std::string& docto,
                        int codigoEmpresa);
  void GerarArquivosDataSulCalvetti(const TContabiliza& itens, Stream& s, pl::TDateTime data);
  void GerarArquivosBrelvan(const TContabiliza& itens, Stream& s, pl::TDateTime data, const std::string& docto);

  // NBS per-branch mode: a new file beside `nomeArq` for the branch; the
  // file of `Gerar` is dropped at the end.
  Stream& NovoArquivoFilial(const std::string& nomeArq, int codigoEstab);

  std::unique_ptr<TnConsultasTxtCtb> FConsultas;      // given by the caller
  std::unique_ptr<TnConsultasTxtCtb> FConsultasArq;   // database look-ups of the running file
  std::vector<std::unique_ptr<TnSaida>> FArquivosFilial;
  bool FDescartarPrincipal = false;
};
