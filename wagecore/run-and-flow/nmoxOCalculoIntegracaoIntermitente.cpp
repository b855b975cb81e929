// Integration of an intermittent worker's receipts of the competence into the
// monthly payroll (and into his termination): the events of every receipt
// join the calculated events (values and FGTS bases add up, other bases take
// the larger), with their apportioned parts.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

using container_busca::Aberto;
using container_busca::Localizar;

namespace {

// Event register (and its clones): order, code, reference kind, signs of the
// INSS composition events.
constexpr int kRegOrdem = 0, kRegCodigo = 1, kRegReferEvento = 4;
// The seven sign columns are read by position and have to stay adjacent, since AcumularINSSRateio
// steps through them from here to kColunaSinal13984.
constexpr int kColunaSinal13990 = 27;  // 27..32: 13990 down to 13985
constexpr int kColunaSinal13984 = 33;
// Termination cursor: the termination emits a GRFC.
constexpr int kRescisaoEmiteGRFC = 31;

// Tests neither that the dataset is open nor that it stands on a row; that is left to the caller.
const pl::TField* Campo(const pl::TnClientDataSet& ds, const char* nome) { return ds.FindField(nome); }
int Int(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f != nullptr && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}
double Num(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f != nullptr && !f->IsNull() ? f->AsFloat() : 0.0;
}
std::string Texto(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f != nullptr && !f->IsNull() ? f->AsString() : std::string();
}
// Keeps the raw value, null included, for use as a search key.
pl::Variant Valor(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f != nullptr ? f->AsVariant() : pl::Variant();
}
// Drops the time of day, so competences can be compared with ==. A null date becomes 0.
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = Campo(ds, nome);
  return f != nullptr && !f->IsNull() ? pl::DateOf(f->AsDateTime()) : 0.0;
}
// A column beyond the field count reads as 0 instead of failing.
int ColunaInt(const pl::TnClientDataSet& ds, int i) {
  const pl::TField* f = i < ds.FieldCount() ? ds.Fields(i) : nullptr;
  return f != nullptr && !f->IsNull() ? pl::VarToIntDef(f->AsVariant(), 0) : 0;
}
// Text fields accept 1, S and T in either case; other field types count as true when not zero.
bool Verdadeiro(const pl::TField* f) {
  if (f == nullptr || f->IsNull()) return false;
  if (f->DataType() == pl::ftString) {
    const std::string v = f->AsString();
    return v == "1" || v == "S" || v == "s" || v == "T" || v == "t";
  }
  return f->AsInteger() != 0;
}

// One receipt event, read once (the walk's look-ups move other cursors).
struct TLinhaIntermitente {
  // The variants serve as keys for the look-ups, while the typed copies below serve for
  // comparisons and sums.
  pl::Variant Empresa, Contrato, Estrut, Compet, TipoCalc, Seq, Evento, Convocacao;
  std::string CodigoEstrut;
  int CodigoEvento = 0;
  int CodigoConvocacao = 0;
  int SeqRecibo = 0;
  pl::TDateTime DataCompet = 0;
  double Base = 0, Refer = 0, ValorEvento = 0;
  int Ordem = 0;
  int Proced = 0;
};

TLinhaIntermitente LerLinha(const pl::TnClientDataSet& ds) {
  TLinhaIntermitente e;
  e.Empresa = Valor(ds, "CodigoEmpresa");
  e.Contrato = Valor(ds, "CodigoFuncContr");
  e.Estrut = Valor(ds, "CodigoEstrut");
  e.Compet = Valor(ds, "Compet");
  e.TipoCalc = Valor(ds, "CodigoTipoCalc");
  e.Seq = Valor(ds, "SeqReciboIntermitente");
  e.Evento = Valor(ds, "CodigoEvento");
  e.Convocacao = Valor(ds, "CodigoConvocacao");
  e.CodigoEstrut = Texto(ds, "CodigoEstrut");
  e.CodigoEvento = Int(ds, "CodigoEvento");
  e.CodigoConvocacao = Int(ds, "CodigoConvocacao");
  e.SeqRecibo = Int(ds, "SeqReciboIntermitente");
  e.DataCompet = Data(ds, "Compet");
  e.Base = Num(ds, "BaseEvento");
  e.Refer = Num(ds, "ReferEvento");
  e.ValorEvento = Num(ds, "ValorEvento");
  e.Ordem = Int(ds, "OrdemCalculo");
  e.Proced = Int(ds, "CodigoProced");
  return e;
}

// Executar first gathers the receipt events of the competence and then passes them to Integrar one
// by one. Integrar updates the calculated event, its class types and its apportioned parts, all in
// the shared container.
class TIntegracaoIntermitente {
 public:
  explicit TIntegracaoIntermitente(TmoxOCalculo& calc) : calc_(calc), c_(calc.Container()) {}

  void Executar() {
    // Has to be set before the first Integrar, which compares each receipt event with it.
    ultimo_ = calc_.PegarUltimoCalculoIntermitente();
    // Reads the current row of the termination cursor, so the cursor must already stand on this
    // employee's termination. Other calculation types leave the flag false and nothing is
    // redirected.
    rescisaoComGRFC_ = c_.FCodigoTipoCalc == tncfRescisao && Aberto(c_.curRescisao) && !c_.curRescisao->IsEmpty() &&
                       !c_.curRescisao->Eof() && kRescisaoEmiteGRFC < c_.curRescisao->FieldCount() &&
                       Verdadeiro(c_.curRescisao->Fields(kRescisaoEmiteGRFC));
    std::vector<TLinhaIntermitente> linhas;
    container_linhas::PercorrerFuncionario(c_, c_.FcurIntermitenteEvento, [&](pl::TnClientDataSet& ds) {
      if (Data(ds, "Compet") == pl::DateOf(c_.FCompet)) linhas.push_back(LerLinha(ds));
    });
    for (const TLinhaIntermitente& e : linhas) Integrar(e);
  }

 private:
  // Compares call and competence, not the receipt number, so several receipts of the last call all
  // count as last.
  bool DoUltimoRecibo(int convocacao, pl::TDateTime compet) const {
    return convocacao == ultimo_.CodigoConvocacao && compet == pl::DateOf(ultimo_.Compet);
  }

  // Order and code of the register's event of a structure.
  bool EventoDaEstrutura(const std::string& estrut, int& ordem, int& codigo) {
    // On a miss the two outputs keep their former values; callers have to test the result first.
    if (!Localizar(c_.FCloneCurEventoEstrut, {pl::Variant(estrut)})) return false;
    ordem = ColunaInt(*c_.FCloneCurEventoEstrut, kRegOrdem);
    codigo = ColunaInt(*c_.FCloneCurEventoEstrut, kRegCodigo);
    return true;
  }

  TDadosEvento* Evento(int ordem, int codigo) {
    TDadosEvento* t = nullptr;
    // Tries the exact pair of order and code, then the code alone if the pair gives no event.
    if (!c_.EncontrarEvento(ordem, codigo, t, true) || t == nullptr) c_.EncontrarEvento(codigo, t, true);
    return t;
  }

  // Base of a receipt amount into its target (step rules of the
  // integration): a termination's INSS comes only from the last receipt;
  // FGTS adds up; the others take the larger.
  void AplicarBase(TDadosEvento& alvo, int proced, double base, bool doUltimoRecibo) const {
    // Example with receipts of base 1000 and then 600, the second being the last: FGTS reaches
    // 1600, a termination's INSS takes 600, and other procedures keep 1000.
    if (c_.FCodigoTipoCalc == tncfRescisao && proced == 80) {
      if (doUltimoRecibo) alvo.Base += base;
    } else if (proced == 82) {
      alvo.Base += base;
    } else {
      alvo.Base = std::max(alvo.Base, base);
    }
  }
  void AplicarReferencia(TDadosEvento& alvo, int tipoRefer, double refer) const {
    // Kinds 1 and 4 keep the reference read last, the others the largest: 5 followed by 3 gives 3
    // in the first case and 5 in the second.
    if (tipoRefer == 1 || tipoRefer == 4)
      alvo.Referencia = refer;
    else
      alvo.Referencia = std::max(alvo.Referencia, refer);
  }
  int TipoReferencia(const TDadosEvento& t) {
    // The event register decides the kind; the kind held by the calculated event is the fallback
    // for a code not found there.
    if (Localizar(c_.FCloneCurEvento, {pl::Variant(t.CodigoEvento)}))
      return ColunaInt(*c_.FCloneCurEvento, kRegReferEvento);
    return static_cast<int>(t.ReferEvento);
  }

  void Integrar(const TLinhaIntermitente& e) {
    // 1. Target: in a termination that emits a GRFC the monthly FGTS goes to
    // the termination's FGTS.
    int ordem = e.Ordem, codigo = e.CodigoEvento;
    bool proprio = true;
    // 98.01.01 is redirected to 98.01.10 and 98.01.04 to 98.01.11, with the order and code of the
    // new target. If the register lacks the target structure, the receipt event is dropped
    // together with its parts.
    if (rescisaoComGRFC_ && (e.CodigoEstrut == "98.01.01" || e.CodigoEstrut == "98.01.04")) {
      if (!EventoDaEstrutura(e.CodigoEstrut == "98.01.01" ? "98.01.10" : "98.01.11", ordem, codigo)) return;
      proprio = false;
    }
    TDadosEvento* t = Evento(ordem, codigo);
    const bool ultimo = DoUltimoRecibo(e.CodigoConvocacao, e.DataCompet);
    // A redirected event follows the procedure of its target, so the base rule below is the one of
    // the termination's FGTS event.
    const int proced = proprio ? e.Proced : t->CodigoProced;
    const int tipoRefer = TipoReferencia(*t);

    // 2-4. Base, reference and value.
    AplicarBase(*t, proced, e.Base, ultimo);
    AplicarReferencia(*t, tipoRefer, e.Refer);
    // These three structures are not summed over the receipts: values 30 and then 45 leave 45, not
    // 75.
    if (e.CodigoEstrut == "98.06.01" || e.CodigoEstrut == "98.06.02" || e.CodigoEstrut == "98.06.03") t->Valor = 0;
    t->Valor += e.ValorEvento;
    t->Gravar = true;
    if (proprio) {
      // A mapped event keeps its own procedure and structure.
      t->CodigoProced = e.Proced;
      t->CodigoEstrut = e.CodigoEstrut;
    }
    // 5. INSS composition.
    if (e.CodigoEvento < 5000) calc_.AcumulaTabINSS(e.Ordem, e.CodigoEvento, e.ValorEvento);

    // 6. Class types.
    if (c_.FUtilCalcProfNovo)
      for (const auto& [tipo, contrato] : c_.FContratosTipoAula) {
        // The look-up uses the receipt's own event code, while the amounts go to codigo, which may
        // be the redirected one. A class type without a row is skipped.
        if (!Localizar(c_.FcurIntermitenteEventoProf, {e.Empresa, e.Contrato, e.Convocacao, e.Seq, e.Evento,
                                                        pl::Variant(tipo)}))
          continue;
        const pl::TnClientDataSet& p = *c_.FcurIntermitenteEventoProf;
        TEventoTipoAula* a = nullptr;
        c_.EncontrarEventoTipoAula(codigo, tipo, a, true);
        if (proced == 82 || proced == 83)
          a->Base += Num(p, "BaseEvento");
        else
          a->Base = std::max(a->Base, Num(p, "BaseEvento"));
        a->Referencia = std::max(a->Referencia, Num(p, "ReferEvento"));
        a->Valor += Num(p, "ValorEvento");
      }

    // 7. Apportioned parts of the receipt event.
    IntegrarRateio(e, codigo, ordem, proced, tipoRefer, ultimo);
  }

  bool TemIncidenciaINSS(int codigo) {
    // One operation other than 0 among the monthly, 13th and holiday incidences is enough.
    return c_.PegarOperacaoIncidencia(codigo, tiINSS, ticMensal, false) != 0 ||
           c_.PegarOperacaoIncidencia(codigo, tiINSS, tic13, false) != 0 ||
           c_.PegarOperacaoIncidencia(codigo, tiINSS, ticFerias, false) != 0;
  }

  void AcumularINSSRateio(TDadosRateio& parte, int ordem, int codigo) {
    // The signs stay 0 if the register has no event of this order and code. Index i pairs column
    // 27 + i with code 13990 - i, so i = 2 reads column 29 for 13988.
    std::array<int, 7> sinais{};  // 13990 .. 13984
    if (Localizar(c_.FCloneCurEventoOrdem, {pl::Variant(ordem), pl::Variant(codigo)}))
      for (int i = 0; i < 7; ++i) sinais[i] = ColunaInt(*c_.FCloneCurEventoOrdem, kColunaSinal13990 + i);
    if (TemIncidenciaINSS(codigo))
      for (int i = 0; i < 6; ++i) calc_.AcumulaTabINSSRat(parte, 13990 - i, sinais[i]);
    // Code 13984 is passed on whether or not the event has INSS incidence.
    calc_.AcumulaTabINSSRat(parte, 13984, sinais[6]);
  }

  void IntegrarRateio(const TLinhaIntermitente& e, int codigo, int ordem, int proced, int tipoRefer, bool ultimo) {
    if (!Aberto(c_.FcurIntermitenteRateio) || c_.FcurIntermitenteRateio->IsEmpty()) return;
    pl::TnClientDataSet& ds = *c_.FcurIntermitenteRateio;
    // The values are matched by position, so their order has to follow the key fields of the
    // cursor.
    const std::vector<pl::Variant> chave = {e.Empresa, e.Contrato, e.Estrut, e.Evento,
                                            e.Convocacao, e.Compet, e.TipoCalc, e.Seq};
    if (!Localizar(ds, chave)) return;
    auto mesmaChave = [&] {
      return Int(ds, "CodigoEmpresa") == pl::VarToIntDef(e.Empresa, 0) &&
             Int(ds, "CodigoFuncContr") == pl::VarToIntDef(e.Contrato, 0) && Texto(ds, "CodigoEstrut") == e.CodigoEstrut &&
             Int(ds, "CodigoEvento") == e.CodigoEvento && Int(ds, "CodigoConvocacao") == e.CodigoConvocacao &&
             Data(ds, "Compet") == e.DataCompet && Int(ds, "CodigoTipoCalc") == pl::VarToIntDef(e.TipoCalc, 0) &&
             Int(ds, "SeqReciboIntermitente") == e.SeqRecibo;
    };
    // Walks from the first match until the key changes, so the parts of one receipt event have to
    // lie together in the cursor; a stray row further on would be missed.
    for (; !ds.Eof() && mesmaChave(); ds.Next()) {
      const double centroCusto = Num(ds, "CodigoCentroCusto");
      const int outEmp = Int(ds, "CodigoOutEmp");
      const int tipoAula = Int(ds, "CodigoProfTipoAula");
      const double valor = Num(ds, "ValorEvento");
      if (e.CodigoEvento == 5020) {
        c_.EncontrarRateio(5020, centroCusto, outEmp, tipoAula)->Valor += valor;
        auto lancar = [&](const char* estrut, int total, double v) {
          int o = 0, cod = 0;
          if (EventoDaEstrutura(estrut, o, cod)) c_.EncontrarRateio(cod, centroCusto, outEmp, tipoAula)->Valor += v;
          c_.EncontrarRateio(total, centroCusto, outEmp, tipoAula)->Valor += v;
        };
        if (valor < 0)
          lancar("01.01.16.05", 5022, -valor);
        else
          lancar("97.08.01", 5023, valor);
        continue;
      }
      TDadosRateio* parte = c_.EncontrarRateio(codigo, centroCusto, outEmp, tipoAula);
      AplicarBase(*parte, proced, Num(ds, "BaseEvento"), ultimo);
      AplicarReferencia(*parte, tipoRefer, Num(ds, "ReferEvento"));
      parte->Valor += valor;
      if (codigo == 5022 || codigo == 5023) {
        TDadosRateioBase* base = nullptr;
        c_.EncontrarRateioBase(codigo, centroCusto, outEmp, tipoAula, base, true);
        parte->Valor += base->ValorEvento;
      } else if (ultimo) {
        // Receives the part itself and not the row's amount, so it has to come after the value was
        // added above.
        AcumularINSSRateio(*parte, ordem, codigo);
      }
    }
  }

  TmoxOCalculo& calc_;
  TCalculoContainer& c_;
  TnCalcIntermitente ultimo_;
  bool rescisaoComGRFC_ = false;
};

}  // namespace

void TmoxOCalculo::ProcessarIntegracaoIntermitente() {
  TCalculoContainer& c = *FContainer;
  pl::TnClientDataSet* eventos = Aberto(c.FcurEvento) ? c.FcurEvento.get() : nullptr;
  // The integration may move or change the event cursor. The save point is restored on success and
  // on failure alike, and an exception still reaches the caller.
  if (eventos != nullptr) eventos->SetSavePoint();
  try {
    TIntegracaoIntermitente(*this).Executar();
  } catch (...) {
    if (eventos != nullptr) eventos->RestoreSavePoint();
    throw;
  }
  if (eventos != nullptr) eventos->RestoreSavePoint();
}

void TmoxOCalculo::IntegrarIntermitente() {
  TCalculoContainer& c = *FContainer;
  // A provision run leaves before anything is touched, FGravarEv included.
  if (c.FCalculandoProvisao) return;
  c.FGravarEv = true;
  ProcessarIntegracaoIntermitente();
  // The integration has already happened here, so a simulation still gets the receipts in its
  // calculated events.
  if (c.FSimulado != tsNenhum && c.FSimulado != tsIntermitente) return;  // a simulation records nothing

  const int tipo = c.FCodigoTipoCalc;
  // For these four types the company's payroll is recorded twice: first as integrated, with
  // FCalculoComProcessos false, then again with the process adjustment and the flag true.
  if (c.FEmpresaTemProcessos && (tipo == tncfNormal || tipo == tncfFolhaApurDifSalRascunhoCalc ||
                                 tipo == tncfFolhaDissidioColet || tipo == tncfFolhaCompl)) {
    c.FCalculoComProcessos = false;
    GravarCalculo(tiIntermitente);
    // The integration adds to what the events already hold, so without this clearing a receipt
    // value of 500 would stand at 1000 after the second pass.
    c.LimparDadosParaReprocessar();
    ProcessarIntegracaoIntermitente();
    AjustarIntegracaoEventoComProcesso();
  }
  // Set before the final recording on both paths, so a run without processes is also recorded with
  // the flag true.
  c.FCalculoComProcessos = true;
  GravarCalculo(tiIntermitente);
}
