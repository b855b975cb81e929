#include "wagebase/accounting/posting/nMoxDPContabiliza.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "wagebase/accounting/Dadoscontabiliza.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

using namespace pl;

namespace {

const ParamItemDef FormContabiliza[] = {
    {.Alias = "pCodigoEmpresa", .Hint = "Informe uma empresa de cada vez", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCodigoPerCalculo",
     .Hint = "Informe um código de período de cálculo de cada vez",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDataLcto", .Hint = "Informe a data de lançamento de cada vez", .Tipo = TnTipoValor::Data},
};

constexpr const char* kCancelado = "Contabilização com problema. Foram cancelados todos os lançamentos contábeis.";

std::string Conta(std::int64_t c) { return std::to_string(c); }

}  // namespace

std::span<const ParamItemDef> TnMoxDPContabiliza::FormParams() const { return FormContabiliza; }

void TnMoxDPContabiliza::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "Processos";
  a.SetCaption("Contabilização Individual");
  a.MenuIndex = 10;
  a.CriarHTTP = false;
  // Stored as the suite has it; the host checks no right per action.
  a.SetControlaDireito(false);
}

TnMoxDPContabiliza::TnMoxDPContabiliza() = default;
TnMoxDPContabiliza::~TnMoxDPContabiliza() = default;

void TnMoxDPContabiliza::DataModuleCreate() {
  TnDPContabiliza::DataModuleCreate();
  // The posting runs its own transaction.
  SetNaoCriarTrans(true);
  GetForm().Caption = "Contabilização Individual";
}

void TnMoxDPContabiliza::DataModuleDestroy() { TnDPContabiliza::DataModuleDestroy(); }

std::string TnMoxDPContabiliza::GetChaveOrigem() const { return "MOX" + FormatFloat("00000", FCodigoPerCalculo); }

void TnMoxDPContabiliza::Executar() {
  TnDPContabiliza::Executar();
  const int empresa = StrToIntDef(Trim(Param("pCodigoEmpresa")), 0);
  if (!DadosFolha()) {
    if (!GetExecucaoHost()) throw Exception("Informe o valor de DadosFolha!");
    // From the host's menu: the accounting run of the company and period
    // builds the entries and posts them through a module of its own. A
    // company or period that does not exist would find nothing and say
    // nothing: both are refused first.
    const int periodo = StrToIntDef(Trim(Param("pCodigoPerCalculo")), 0);
    if (empresa <= 0 ||
        ExecutarSQL("SELECT 1 FROM EMPRESA WHERE CODIGOEMPRESA = :E", Variant(empresa))->IsEmpty())
      throw EnParam("pCodigoEmpresa", "Empresa \"" + Trim(Param("pCodigoEmpresa")) + "\" não cadastrada.");
    if (periodo <= 0 || ExecutarSQL("SELECT 1 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                                    VarArrayOf({empresa, periodo}))
                            ->IsEmpty())
      throw EnParam("pCodigoPerCalculo", "Período de cálculo \"" + Trim(Param("pCodigoPerCalculo")) +
                                             "\" não cadastrado na empresa " + std::to_string(empresa) + ".");
    TmoxOContabilizacao run;
    TmoxOContabilizacao::TRequisicao r;
    r.Empresas = std::to_string(empresa);
    r.CodigoEmpresa = empresa;
    r.CodigoPerCalculo = StrToIntDef(Trim(Param("pCodigoPerCalculo")), 0);
    r.DataLcto = Item("pDataLcto").AsDate();
    r.TipoCtb = tcContabilizar;
    r.ListaMensagem = GetMsgTreeLista();
    r.AgruparRateioCentroCusto = true;
    r.AgruparLocalContabil = true;
    r.VerificarTercOutEmp = true;
    run.Executar(r);
    TemErro = run.TemErro();
    return;
  }
  FCodigoPerCalculo = StrToIntDef(Trim(Param("pCodigoPerCalculo")), 0);
  SetCodigoEmpresa(empresa);
  FDataLctoCtb = Item("pDataLcto").IsNull() ? 0 : Item("pDataLcto").AsDate();
  if (TnFraProgresso* p = GetProgresso()) {
    p->ConfigurarProgressoParcial(DadosFolha()->Count(), "Gerando Integração da empresa " + std::to_string(empresa));
  }
  Inicializar();
  LimparLcto();
  SetGravarLctoCtb(true);
  SetContabilizar(true);
  LimparErros();

  bool falhou = false;
  try {
    TTransacao t;
    FPartiDobrada = false;
    GerarLcto();
    FPartiDobrada = true;
    GerarLcto();
    if (!ChecarDiferencaLcto()) {
      const std::string quebra = EhCloud() ? "" : "\r\n";
      RegistrarErro(GetChaveOrigem(), "Existem diferenças nos lançamentos do dia " +
                                          FormatDateTime("dd/mm/yyyy", FDataLctoCtb) + quebra + " na empresa " +
                                          std::to_string(empresa) + " no valor de R$ " +
                                          FormatFloat("#,##0.00", Diferenca) + ".");
    }
    falhou = !ListaErros().empty();
    if (!falhou) {
      GravarLctoDB();
      falhou = !ListaErros().empty();
    }
    if (!falhou) t.Commit();  // otherwise the destructor rolls back
  } catch (...) {
    QtdeLctoCtbGerado = QtdeLctoGerGerado = 0;
    SetCodigoEstab(0);
    throw;
  }

  if (falhou) {
    TemErro = false;
    if (EhCalcAutoFolha()) {
      TemErro = true;
    } else {
      QtdeLctoCtbGerado = QtdeLctoGerGerado = 0;
      if (EhCloud()) {
        for (const auto& e : ListaErros()) MensagemErro += (MensagemErro.empty() ? "" : "\n\r") + e.Message;
        nShowMessage(kCancelado);
      } else if (nMessageDlg(kCancelado, mtError, {" Ver lista de erros ", "Cancelar"}, 0, 1) == 0) {
        // The error list, in place of its window.
        for (const auto& e : ListaErros()) nShowMessage(e.ChaveOrigem + ": " + e.Message);
      }
    }
  }
  SetCodigoEstab(0);
}

std::int64_t TnMoxDPContabiliza::ProximaTransacao() {
  if (!FControleTransacao) return PegarProximaTransacao(GetCodigoEmpresa(), -1, -1);
  if (FControleTransacao->CodigoEmpresa() != GetCodigoEmpresa())
    FControleTransacao->SetCodigoEmpresa(GetCodigoEmpresa());
  return FControleTransacao->PegarProximo();
}

void TnMoxDPContabiliza::ConfiguraTransacao(TnRecLctoCtb& rec) {
  if (rec.ContaDeb != 0 && rec.ContaCred != 0) {
    FTransacao = ProximaTransacao();
    FForcaCarrega = true;
  } else {
    // One-sided entries share a transaction until debits and credits
    // balance; the entry after a balanced set opens a new one.
    if (FForcaCarrega) {
      FTransacao = ProximaTransacao();
      FForcaCarrega = false;
    }
    double deb = 0, cred = 0;
    for (const auto& l : LctosInseridos()) {
      if (l.ContaDeb != 0) deb += l.Valor;
      if (l.ContaCred != 0) cred += l.Valor;
    }
    if (!LctosInseridos().empty()) {
      if (rec.ContaDeb != 0) deb += rec.Valor;
      if (rec.ContaCred != 0) cred += rec.Valor;
      Diferenca = RoundValor(deb - cred, 2);
      if (Diferenca == 0) FForcaCarrega = true;
    }
  }
  rec.Transacao = static_cast<double>(FTransacao);
}

void TnMoxDPContabiliza::GerarLcto() {
  TnDPContabiliza::GerarLcto();
  FControleTransacao = std::make_unique<TnControleTransacao>();
  FForcaCarrega = true;
  FTransacao = 0;
  struct TLiberar {
    std::unique_ptr<TnControleTransacao>& c;
    ~TLiberar() {
      if (c) c->ZerarCache();
      c.reset();
    }
  } liberar{FControleTransacao};

  const int empresa = GetCodigoEmpresa();
  const std::string prefixo = "Empresa " + std::to_string(empresa) + ": ";
  TContabiliza& ctb = *DadosFolha();
  TnRecLctoCtb rec;
  for (int i = 0; i < ctb.Count(); ++i) {
    if (TnFraProgresso* p = GetProgresso()) p->IncProgressoParcial();
    const TContabilizaLctCtb& e = ctb.GetLctCtb(i);
    if (Trim(e.Chave) == "Continua") continue;
    if (e.CodigoEstab == 0) {
      RegistrarErro(GetChaveOrigem(), prefixo + "Codigo do estabelecimento (" + std::to_string(GetCodigoEstab()) +
                                          ") não existe.");
      continue;
    }
    if (e.CodigoEstab != GetCodigoEstab()) {
      SetCodigoEstab(e.CodigoEstab);
      if (ExecutarSQL("SELECT CODIGOESTAB FROM ESTAB WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :F",
                      VarArrayOf({empresa, e.CodigoEstab}))
              ->IsEmpty()) {
        RegistrarErro(GetChaveOrigem(),
                      prefixo + "Codigo do estabelecimento (" + std::to_string(e.CodigoEstab) + ") não existe.");
        SetCodigoEstab(0);
        continue;
      }
    }
    if (!ControleContabil::HistoricoExiste(e.CodigoHist)) {
      RegistrarErro(GetChaveOrigem(),
                    prefixo + "Código do histórico contábil (" + std::to_string(e.CodigoHist) + ") não existe.");
      continue;
    }
    const bool ambos = e.ContaDebito != 0 && e.ContaCredito != 0;
    if (ambos != FPartiDobrada) continue;

    rec = TnRecLctoCtb();
    rec.CodigoEmpresa = empresa;
    rec.ChaveOrigem = GetChaveOrigem();
    rec.Seq = GetSeq();
    rec.CodigoEstab = e.CodigoEstab;
    rec.DataLcto = FDataLctoCtb;
    rec.CodigoOrigem = GetCodigoOrigem();
    bool contaInvalida = false;
    for (std::int64_t conta : {e.ContaDebito, e.ContaCredito}) {
      if (conta == 0 || ControleContabil::ContaValida(empresa, conta)) continue;
      RegistrarErro(GetChaveOrigem(), prefixo + "Tipo da conta contábil inválido ou conta inexistente - " +
                                          "Conta: " + Conta(conta));
      contaInvalida = true;
      break;
    }
    if (contaInvalida) continue;
    rec.ContaDeb = static_cast<double>(e.ContaDebito);
    rec.ContaCred = static_cast<double>(e.ContaCredito);
    rec.CodigoHist = e.CodigoHist;
    rec.ComplHist = e.ComplHist;
    rec.Valor = e.ValorLcto;
    if (!(e.ValorLcto > 0))
      RegistrarErro(GetChaveOrigem(), "Valor não pode ser menor ou igual a zero Valor: " +
                                          FormatFloat("#0.00", e.ValorLcto) + " Conta Deb. " + Conta(e.ContaDebito) +
                                          " Conta Cré. " + Conta(e.ContaCredito) + " Compl. Hist. :' " +
                                          e.ComplHist + "'");
    ConfiguraTransacao(rec);
    InserirLcto(rec);
    for (int j = 0; j < e.GetLctGerCount(); ++j) {
      const TContabilizaLctGer& g = e.GetLctGer(j);
      InserirLctoGer({empresa, rec.ChaveOrigem, rec.Seq, g.CodigoCentroCusto, g.NaturLcto, g.ValorLcto});
    }
  }
}

PL_REGISTER_CLASS(TnMoxDPContabiliza);
