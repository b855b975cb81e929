/*
 * Two menu processes, each a thin data module that creates a processor object, points its notices
 * at the module's own message tree and runs it. Executar follows one path: the inherited run
 * first, then the parameters are read, Relatar is set, and Processar is called last. The
 * generation process also passes its processor through a hook held in a static function object,
 * which every instance shares. Both modules turn off the creation of a transaction once the
 * inherited creation has run.
 */
#include "retentionjob/predados/nDPPreDadosAntigo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"

namespace retentionjob {

namespace {

const pl::ParamItemDef kParamsGeracao[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pExecucaoAutomatica", .Dicionario = "DICSIMNAO", .Requerid = true},
};

// Creates the action through the platform and then overrides its fields, so both processes get the
// same category, menu position and rights setting and differ only in caption.
void NovaActionInterna(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e,
                       const char* caption) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption(caption);
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
  a.CriarHTTP = false;
}

}  // namespace

TnPreDadosGeracaoTransacaoLegado::TnPreDadosGeracaoTransacaoLegado(int codigoEmpresa, bool automatico)
    : empresa_(codigoEmpresa), automatico_(automatico) {}

void TnPreDadosGeracaoTransacaoLegado::Processar() {
  // An empty std::function throws when called, so a processor without a listener finishes silently
  // instead.
  if (Relatar)
    Relatar("Geração das transações de pré-dados da empresa " + std::to_string(empresa_) + " (execução " +
            (automatico_ ? "automática" : "normal") +
            "): TnPreDadosGeracaoTransacaoLegado.Processar: não disponível ainda");
}

void TnPreDadosSaneamentoLegado::Processar() {
  if (Relatar) Relatar("Processamento dos pré-dados: TnPreDadosSaneamentoLegado.Processar: não disponível ainda");
}

void TnDPPreDadosGeracaoTransacaoAntigo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                          const pl::TnNotifyEvent& e) {
  NovaActionInterna(c, l, e, "Pré-Dados - Geração Transações");
}

std::span<const pl::ParamItemDef> TnDPPreDadosGeracaoTransacaoAntigo::FormParams() const { return kParamsGeracao; }

void TnDPPreDadosGeracaoTransacaoAntigo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // The processors keep their own transactions.
  SetNaoCriarTrans(true);
}

// Returned by reference so that a caller can assign to it. The function stays set for later runs
// until someone assigns nullptr.
std::function<void(TnPreDadosGeracaoTransacaoLegado&)>& TnDPPreDadosGeracaoTransacaoAntigo::AoCriarGerador() {
  static std::function<void(TnPreDadosGeracaoTransacaoLegado&)> f;
  return f;
}

void TnDPPreDadosGeracaoTransacaoAntigo::Executar() {
  pl::TnDMDovodOroza::Executar();
  // A code such as "7a" raises here, before a generator exists or the hook is called.
  const int empresa = pl::StrToInt(Param("pCodigoEmpresa"));
  int automatico = 0;
  // Text that does not convert counts as 0, and only the exact value 1 means automatic: "1" gives
  // true, "0" and "2" give false.
  if (!pl::TryStrToInt(Param("pExecucaoAutomatica"), automatico)) automatico = 0;
  TnPreDadosGeracaoTransacaoLegado gerador(empresa, automatico == 1);
  gerador.Relatar = [this](const std::string& t) { MsgTree(4, t); };
  // Called after Relatar is set and before Processar, so the hook sees the complete request and
  // may still replace the listener.
  if (AoCriarGerador()) AoCriarGerador()(gerador);
  gerador.Processar();
}

void TnDPPreDadosSaneamentoAntigo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                    const pl::TnNotifyEvent& e) {
  NovaActionInterna(c, l, e, "Processar Pré-Dados");
}

void TnDPPreDadosSaneamentoAntigo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  SetNaoCriarTrans(true);
}

void TnDPPreDadosSaneamentoAntigo::Executar() {
  pl::TnDMDovodOroza::Executar();
  TnPreDadosSaneamentoLegado processador;
  processador.Relatar = [this](const std::string& t) { MsgTree(4, t); };
  processador.Processar();
}

PL_REGISTER_CLASS(TnDPPreDadosGeracaoTransacaoAntigo);
PL_REGISTER_CLASS(TnDPPreDadosSaneamentoAntigo);

}  // namespace retentionjob
