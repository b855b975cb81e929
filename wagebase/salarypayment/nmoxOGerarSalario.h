#pragma once
// The salary payment gatherer, which turns the parameters of a bank salary
// export into payment data, and the base of every bank salary exporter.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/RemessasRegistradas.h"

namespace pl {
class TnAviso;
}

// Judicial-pension beneficiaries of a run.
enum TnExpPensaoSalario : std::uint8_t {
  nepSemPensao = 0,      // no beneficiaries
  nepFuncEPensao = 1,    // employees and beneficiaries
  nepSomentePensao = 2,  // beneficiaries only
};

// A PIX key checked as the central bank's directory (DICT) takes it, for
// its initiation form ("01" phone, "02" e-mail, "03" CPF/CNPJ, "04" random
// key): `Chave` in the directory's form (phone +55 with area code, e-mail
// and random key in lower case, CPF/CNPJ digits only); `Erro` why it cannot
// be a key ("" when it can); `Aviso` when the key is valid but not the
// payee's own CPF (another CPF, or a CNPJ): the bank pays the key's owner.
struct TnChavePixConferida {
  std::string Chave;
  std::string Erro;
  std::string Aviso;
};
TnChavePixConferida ConferirChavePix(std::string_view forma, std::string_view chave,
                                     std::int64_t cpfFavorecido);

class TmoxOGerarSalario {
 public:
  TmoxOGerarSalario();
  ~TmoxOGerarSalario();
  TmoxOGerarSalario(const TmoxOGerarSalario&) = delete;
  TmoxOGerarSalario& operator=(const TmoxOGerarSalario&) = delete;

  // Gathers the payment data of the run; the caller owns it. Raises
  // "Agência/Conta da Empresa não encontradas" (with ValidarBanco) and
  // pl::EAbort when an other-company check cancels (MsgCancelar set).
  std::unique_ptr<TArqSal> GerarDados();

  // Other-company checks; each does nothing for a code below 1.
  void CalculoMensalOutEmpValor(int codigoEmpEmp);
  void CalculoMensalOutEmpTabela(int codigoEmpEmp);
  void FeriasOutEmp(int codigoEmpEmp);
  void FeriasOutEmpTabela(int codigoEmpEmp);
  void RescisaoOutEmpValor(int codigoEmpEmp);
  void RescisaoOutEmpTabela(int codigoEmpEmp);
  void TerceirosOutEmp(int codigoEmpEmp);
  void TerceirosOutEmpTabela(int codigoEmpEmp);

  const std::string& GetEmpresasParaRegE() const { return FEmpresasParaRegE; }
  void SetEmpresasParaRegE(const std::string& valor) { FEmpresasParaRegE = valor; }

  // The payee statement of the last GerarDados ("" when none ran).
  const std::string& GetSQLFavorecidos() const { return FSQLFavorecidos; }
  // The payslip event statement of the last GerarDados ("" when none ran).
  const std::string& GetSQLEventos() const { return FSQLEventos; }

  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoEstab = 0;
  std::int32_t CodigoEmpEmp = 0;
  std::string CodigoEmp;
  std::string Estabs;
  std::int32_t CodigoBanco = 0;
  std::int32_t AgenciaEmpresa = 0;
  std::string CodigoConta;
  std::int32_t QualBanco = 0;
  std::string IgnoraBanco;
  std::int32_t AgenciaFunc = 0;
  std::string CodigoFuncContr;
  std::string CodigoTerc;
  std::string NumeroRPA;
  std::string TipoConta;
  std::string Organs;
  std::string CodigoSind;
  std::string CodigoTipoContr;
  TnExpPensaoSalario PensaoJud = nepSemPensao;
  std::string GerarValor;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  pl::TDateTime DataPgto = 0;
  pl::TDateTime DataGerac = 0;
  std::int32_t CodigoDissidio = 0;
  std::int32_t CodigoPerCalcAg = 0;
  std::int32_t CodigoPerCalculo = 0;
  double ValorLiqDe = -1;
  double ValorLiqAte = -1;
  bool IgnorarLiqZerado = true;
  bool ValidarBanco = true;
  bool GerarEventos = false;
  // Warn of the payees of another bank whose account type is an account
  // credit (1, 2, 4); the PIX layouts, which credit any bank, turn it off.
  bool AvisarContaOutroBanco = true;
  // The layouts without a payee bank field (they credit the numbers in the
  // file's own bank) turn this on: a payee of another bank is left out of
  // the file with a warning, counted in ForaDoArquivo and ValorForaDoArquivo.
  bool SemBancoFavorecido = false;
  // The layouts that pay by PIX key turn this on: each key is checked as
  // the directory takes it (ConferirChavePix); a key that cannot be valid
  // keeps its payee out of the file (counted in ForaDoArquivo), another
  // person's key is warned of.
  bool ConferirChavesPix = false;
  // The layouts that reach a PIX by account data through the ISPB of the
  // payee's bank (FEBRABAN PIX, Bradesco PIX) turn this on: such a payee of
  // a bank without an ISPB registered is left out of the file, named.
  bool ExigirIspb = false;
  // The layouts whose bank knows the company by the agreement's convênio
  // (its number of contract) turn this on: an agreement without one is
  // refused, naming it, before anything is written.
  bool ExigirConvenio = false;
  // The layout's form of posting (G029) of a payee, when the layout sets it:
  // a payee it gives no form ("" or "00") is left out of the file, named.
  std::function<std::string(const TRegE&)> FormaDoLeiaute;
  // Every run leaves out of the file, named with its net (counted below),
  // a payee paid by account data without an account number (empty or 0),
  // an account check digit, the agency's check digit where the bank has
  // one (Banco do Brasil, Bradesco) or an account type, and a payee whose
  // own CPF (a third party's CPF or CNPJ) is missing or fails its check
  // digits: the bank refuses a credit to account 0 or to another holder.
  std::int32_t ForaDoArquivo = 0;
  // The payees the last GerarDados put in the file, with what it pays each.
  std::vector<TnFavorecidoRemessa> Pagos;
  double ValorForaDoArquivo = 0;
  // The salaries of the period given (CodigoPerCalculo, CodigoPerCalcAg)
  // whose payment date falls outside the file's dates: left out of the
  // file, each named with its date and net, and counted here.
  std::int32_t ForaDoIntervalo = 0;
  double ValorForaDoIntervalo = 0;
  // Why the last GerarDados paid no one, when it did not: the payee rows
  // its selection read, those of a net of 0,00, those outside the net
  // limits, those without an agency register and those the clerk's choices
  // ("Qual Banco", "Forma de Lançamento") left out.
  std::int32_t Lidos = 0;
  std::int32_t LiquidoZerado = 0;
  std::int32_t ForaDosLimites = 0;
  std::int32_t SemAgencia = 0;
  std::int32_t DeixadosPelasEscolhas = 0;
  std::string Ordenar;
  bool Relatorio = false;
  std::int32_t NSA = 0;
  std::int32_t FormaLancamento = 0;
  std::int32_t Banco = 0;
  pl::TnAviso* GerenteAviso = nullptr;  // the exporter's; not owned
  bool MsgCancelar = false;
  std::int32_t Gerados = 0;
  // Carried for the layouts.
  std::int32_t TipoOperacao = 0;
  std::int32_t CodigoTipoCalc = 0;
  std::string TipoContr;
  bool GerarHolerit = false;
  std::string CodigoISPB;

 private:
  struct TMontagem;
  void Cancelar();
  std::string NomeOutraEmpresa(int codigoEmpEmp) const;
  std::string FiltroContratos(const char* coluna) const;

  std::string FEmpresasParaRegE;
  std::string FSQLFavorecidos;
  std::string FSQLEventos;
};

// Base of every bank salary-credit and payslip file exporter: holds the
// export parameters, owns the gatherer and the notice collector of the run.
class TmoxOExportBase {
 public:
  TmoxOExportBase();
  virtual ~TmoxOExportBase();
  TmoxOExportBase(const TmoxOExportBase&) = delete;
  TmoxOExportBase& operator=(const TmoxOExportBase&) = delete;

  // Copies the parameters onto the gatherer and clears its Ordenar; gathers
  // nothing. Layouts call it first, then GerarSalario().GerarDados().
  virtual void Executar();

  // The gatherer, created on first use with this exporter's notice collector
  // and its MsgCancelar of that moment.
  TmoxOGerarSalario& GetGerarSalario();
  // Replaces the gatherer (the one held before is freed).
  void SetGerarSalario(std::unique_ptr<TmoxOGerarSalario> gerador);
  bool TemGerarSalario() const noexcept { return FGerarSalario != nullptr; }
  pl::TnAviso& GetGerenteAviso() const { return *FGerenteAviso; }

  // File sequence number for the header: 1 under the fixed-date
  // configuration, else NSA.
  int PegarNSA() const;

  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoEstab = 0;
  std::int32_t CodigoEmpEmp = 0;
  std::string CodigoEmp;
  std::string Estabs;
  std::string NomeEstab;
  std::string RazaoEstab;
  std::int32_t TipoOperacao = 0;
  std::int32_t QualBanco = 0;
  std::string IgnoraBanco;
  std::string CodigoFuncContr;
  std::string CodigoTerc;
  std::string NumeroRPA;
  std::int32_t CodigoBanco = 0;
  std::int32_t AgenciaEmpresa = 0;
  std::string NumeroConta;
  std::int32_t AgenciaFunc = 0;
  TnExpPensaoSalario PensaoJud = nepSemPensao;
  std::string GerarValor;
  std::string TipoConta;
  pl::TDateTime DataGerac = 0;
  pl::TDateTime DataPgto = 0;
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataFinal = 0;
  pl::TDateTime DataDisponivel = 0;
  pl::TDateTime DataCompet = 0;
  std::string PastaArq;
  std::int32_t CodigoDissidio = 0;
  std::int32_t CodigoPerCalcAg = 0;
  std::int32_t CodigoPerCalculo = 0;
  std::int32_t CodigoTipoCalc = 0;
  std::string DescrTipoCalc;
  std::string Organs;
  std::string CodigoSind;
  std::string CodigoTipoContr;
  std::string TipoContr;
  // Net-value limits; a negative value means no limit (the screen writes -1
  // for an empty field, so a caller must set both).
  double ValorLiqDe = 0;
  double ValorLiqAte = 0;
  std::int32_t NSA = 0;
  std::int32_t FormaLancamento = 0;
  std::int32_t Banco = 0;
  std::string CodigoISPB;
  bool GerarHolerit = false;
  std::int32_t SalarioProf = 0;
  std::string TipoEvento;
  std::int32_t DetPlanoSaude = 0;
  bool MsgCancelar = false;

 private:
  std::unique_ptr<pl::TnAviso> FGerenteAviso;
  std::unique_ptr<TmoxOGerarSalario> FGerarSalario;
};
