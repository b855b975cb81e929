// Accumulators of an event: its value, times the event's incidence on each
// tax, added into the totals and tax bases held under the reserved event
// codes, with the unemployment-insurance base, the remuneration-band
// deductions and the apportionment bases, and their memory lines.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/brand/UtilEventos.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/IncidenciasEvento.h"
#include "wagecore/procedures/base/TotaisDinheiro.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

// Columns of the event cursor.
enum ColunaEvento : int {
  ceTipoEvento = 5,
  ceOperINSSDif = 26,
  ceOper13990 = 27,  // 27..32: totals 13990 down to 13985
  ceOper13984 = 33,
  ceCaged = 39,
  ceSegDesemp = 40,
  ceUltimaRemSegDesemp = 41,
  ceDescricao = 42,
};
// Columns of the calculated-events cursor (index structure; event; ...).
enum ColunaCalculoEvento : int { ccCompet = 2, ccPerCalculo = 3, ccValor = 6, ccTipoDctoCompl = 16 };
// Column of the employee cursor: admission date.
constexpr int fnDataAdm = 4;
// Column of the remuneration-band cursor.
constexpr int frTipo = 3;
// Column of the termination cursor: the termination issues the FGTS guide.
constexpr int rsEmiteGRFC = 31;

// Memory line kinds.
constexpr int opSoma = 1, opSubtrai = 2, opResultado = 3;
constexpr int regLinha = 1;

template <class... T>
bool Um(int v, T... valores) {
  return ((v == valores) || ...);
}
template <class... T>
bool UmTexto(const std::string& v, T... valores) {
  return ((v == valores) || ...);
}

double& Slot(TDadosEvento& e, TTipoAcumulador tipo) {
  switch (tipo) {
    case taBase:
      return e.Base;
    case taReferencia:
      return e.Referencia;
    case taValor:
      return e.Valor;
    case taDifBase:
      return e.DiferencaBase;
    case taDifReferencia:
      return e.DiferencaReferencia;
    default:
      return e.DiferencaValor;
  }
}

int VlrMemoria(TTipoAcumulador tipo) { return static_cast<int>(tipo) + 1; }

// Header lines created once per memory: the id is kept while its line lives
// (a new memory never reuses an id).
std::map<std::string, int>& CabecalhosFixos() {
  static std::map<std::string, int> ids;
  return ids;
}
int CabecalhoFixo(const std::string& chave, int codigo, const std::string& texto, int pai, int vlr) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  auto& ids = CabecalhosFixos();
  auto it = ids.find(chave);
  if (it != ids.end() && m.Linha(it->second) != nullptr) return it->second;
  const int id = m.AddMemCalc(codigo, texto, 0, opResultado, pai, pl::tnMCTpValor, regLinha, vlr);
  ids[chave] = id;
  return id;
}

std::string DescricaoEvento(TCalculoContainer& c, int codigo, bool& achou) {
  achou = Localizar(c.FCloneCurEvento, {pl::Variant(codigo)});
  return achou ? Texto(c.FCloneCurEvento, ceDescricao) : std::string();
}

}  // namespace

// ---- One addition into one accumulator ---------------------------------------------------

namespace {

// The header line under which an addition into the accumulator is shown;
// 0 when the accumulator writes no memory.
int CabecalhoAcumulador(TCalculoContainer& c, int codigo, TTipoAcumulador tipo) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int vlr = VlrMemoria(tipo);
  const bool tresPrimeiros = tipo == taBase || tipo == taReferencia || tipo == taValor;
  auto registrado = [&](const std::string& texto) {
    const int id = m.GetIDByCodigoPeloTipoValor(codigo, vlr);
    return id != 0 ? id : m.AddMemCalc(codigo, texto, 0, opResultado, m.IdRaiz, pl::tnMCTpValor, regLinha, vlr);
  };
  if ((Um(codigo, 13954, 13955, 14000) && tresPrimeiros) || Um(codigo, 13997, 13998, 14001))
    return registrado(std::to_string(codigo));
  if (codigo == 13996) return tresPrimeiros ? CabecalhoFixo("13996", codigo, "13996", m.IdRaiz, 1) : 0;
  if (codigo <= 5060) {
    bool achou = false;
    const std::string descricao = DescricaoEvento(c, codigo, achou);
    return registrado(achou ? std::to_string(codigo) + " - " + descricao : std::to_string(codigo));
  }
  if (!Um(c.FCodigoTipoCalc, tncfRescisao, tncfRescisaoCompl)) return 0;
  // Termination headers: name / "Base Cálculo" / integral or proportional.
  auto cadeia = [&](const std::string& nome, const std::string& parte) {
    const int raiz = CabecalhoFixo(nome, 0, nome, m.IdRaiz, 1);
    const int base = CabecalhoFixo(nome + "/Base Cálculo", 0, "Base Cálculo", raiz, 1);
    return CabecalhoFixo(nome + "/Base Cálculo/" + parte, codigo, parte, base, 1);
  };
  switch (codigo) {
    case 13969:
      return cadeia("Remuneração Rescisão", "Integral");
    case 13973:
      return cadeia("Remuneração Rescisão", "Proporcional");
    case 13970:
      return cadeia("Remuneração Caged", "Integral");
    case 13971:
      return cadeia("Remuneração Caged", "Proporcional");
    case 13966:
      return cadeia("Remuneração Seguro Desemprego Último", tipo == taReferencia ? "Proporcional" : "Integral");
    default:
      return 0;
  }
}

// A complementary calculation of document type 1 takes out of the INSS and
// FGTS monthly bases what another period of the month (document type 2)
// already paid of the event.
void DescontarBaseComplTipoAdto(TmoxOProcedBasePack& p, const TDadosEvento& evento, TDadosEvento& total,
                                int codigo, std::int8_t operador) {
  TCalculoContainer& c = *p.FContainer;
  auto& calc = c.FcurCalculoEvento;
  if (!Localizar(calc, {pl::Variant(evento.CodigoEstrut), pl::Variant(evento.CodigoEvento)})) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  for (; !calc->Eof() && Texto(calc, 0) == evento.CodigoEstrut && Int(calc, 1) == evento.CodigoEvento;
       calc->Next()) {
    const int periodo = Int(calc, ccPerCalculo);
    if (std::floor(container_linhas::Data(calc, ccCompet)) != std::floor(c.FCompet) ||
        periodo == c.FCodigoPerCalc || periodo == c.FCodigoPerCalcCompl || Int(calc, ccTipoDctoCompl) != 2)
      continue;
    const double valor = container_linhas::Num(calc, ccValor);
    total.Base += valor * -operador;
    if (!c.FUtilMemCalc || pl::RoundValor(valor * operador, 2) == 0) continue;
    int pai = 0;
    if (codigo == 13998) {
      pai = CabecalhoAcumulador(c, 13998, taBase);
    } else {
      pai = m.AddMemCalc(14000, "14000", 0, opResultado, m.IdRaiz, pl::tnMCTpValor, regLinha,
                         VlrMemoria(taBase));
    }
    bool achou = false;
    const std::string descricao = DescricaoEvento(c, evento.CodigoEvento, achou);
    m.AddMemCalc(p.FCodigoEvento,
                 std::to_string(evento.CodigoEvento) + " - " + descricao + " (Compl. Per. Calc. " +
                     std::to_string(periodo) + ")",
                 valor, operador > 0 ? opSoma : opSubtrai, pai, p.FTpVlrValor, regLinha, VlrMemoria(taBase));
  }
  if (calc->Eof()) calc->LimparBuffers();
}

}  // namespace

double TmoxOProcedBasePack::_CalcularTotalAcum(TDadosEvento& AEvento, int ACodigoImposto,
                                               TTipoAcumulador ATipoAcum, std::int8_t AOperador) {
  TCalculoContainer& c = *FContainer;
  TDadosEvento* total = nullptr;
  c.EncontrarEvento(ACodigoImposto, total, true);
  const bool descontoCompl = ATipoAcum == taBase && Um(c.FCodigoTipoCalc, 5, 6, 7) && c.FTipoDctoCompl == 1 &&
                             Um(ACodigoImposto, 13998, 14000);
  if (!c.FUtilCalcProfNovo) {
    Slot(*total, ATipoAcum) += AEvento.Valor * AOperador;
  } else {
    std::vector<int> tipos;
    if (FCodigoProfTipoAula > 0)
      tipos.push_back(FCodigoProfTipoAula);
    else
      for (const auto& [codigo, contrato] : c.FContratosTipoAula) tipos.push_back(contrato->CodigoProfTipoAula);
    const bool ferias = AEvento.CodigoEstrut.substr(0, 2) == "03" && ACodigoImposto != 13956 &&
                        AEvento.CodigoEvento < 5000;
    for (int tipo : tipos) {
      TEventoTipoAula* doEvento = nullptr;
      c.EncontrarEventoTipoAula(AEvento.CodigoEvento, tipo, doEvento, true);
      const double valor = doEvento->Valor;
      if (ferias) {
        TEventoTipoAula* feriasTipo = nullptr;
        c.EncontrarEventoTipoAula(5059, tipo, feriasTipo, true);
        feriasTipo->Base += valor;
      }
      TEventoTipoAula* acumTipo = nullptr;
      c.EncontrarEventoTipoAula(ACodigoImposto, tipo, acumTipo, true);
      Slot(*acumTipo, ATipoAcum) += valor * AOperador;
      Slot(*total, ATipoAcum) += valor * AOperador;
    }
  }
  // The earlier period's value comes out of the base once, whatever the
  // number of class types.
  if (descontoCompl) DescontarBaseComplTipoAdto(*this, AEvento, *total, ACodigoImposto, AOperador);
  if (ACodigoImposto < 13000 && total->Valor > 0) total->Gravar = true;

  if (!MemoriaLigada() || pl::RoundValor(AEvento.Valor * AOperador, 2) == 0) return 0;
  const int pai = CabecalhoAcumulador(c, ACodigoImposto, ATipoAcum);
  if (pai == 0) return 0;
  double valor = AEvento.Valor;
  const std::string textoTipo = GetDescrTipoAula();
  if (FCodigoProfTipoAula > 0 && !textoTipo.empty()) {
    TEventoTipoAula* doEvento = c.GetEventoTipoAula(AEvento.CodigoEvento, FCodigoProfTipoAula);
    valor = doEvento->Valor;
  }
  valor *= AOperador;
  bool achou = false;
  const std::string descricao = DescricaoEvento(c, AEvento.CodigoEvento, achou);
  pl::MemCalc()->AddMemCalc(FCodigoEvento,
                            std::to_string(AEvento.CodigoEvento) + " - " + descricao + textoTipo,
                            std::fabs(valor), AOperador > 0 ? opSoma : opSubtrai, pai, FTpVlrValor, regLinha,
                            VlrMemoria(ATipoAcum));
  return 0;
}

// ---- Which accumulators an event feeds --------------------------------------------------

namespace {

const char* const kSlotA[] = {"05.12", "05.14", "05.15", "05.16", "05.21", "05.22", "05.07"};

bool EmSlotA(const std::string& prefixo5) {
  for (const char* s : kSlotA)
    if (prefixo5 == s) return true;
  return false;
}

// The 13th's advance discounted by a termination lowers the termination's
// 13th FGTS (98.01.05 or 98.01.11), with or without the FGTS guide: the
// advance's FGTS was deposited when it was paid (Lei 8.036/1990 art. 15).
bool AdiantamentoNaRescisao(const std::string& p5, bool rescisao) { return rescisao && p5 == "04.01"; }

// Slot of the FGTS 13th-salary base in 13998.
TTipoAcumulador SlotFGTS13(TCalculoContainer& c, const std::string& estrutura) {
  const std::string p5 = estrutura.substr(0, 5);
  const bool rescisao = Um(c.FCodigoTipoCalc, tncfRescisao, tncfRescisaoCompl);
  if (EmSlotA(p5) || AdiantamentoNaRescisao(p5, rescisao) ||
      (UmTexto(estrutura, "04.02.99.01", "04.02.99.02") && rescisao && c.FRescisao13 == "Proporc") ||
      (p5 == "04.03" && rescisao && container_linhas::Bool(c.curRescisao, rsEmiteGRFC)))
    return taDifReferencia;
  if (p5 == "05.13" || p5 == "05.18") return taDifValor;
  return taReferencia;
}

// Slot of the IRRF vacation base in 13997.
TTipoAcumulador SlotIRRFFerias(TCalculoContainer& c, const std::string& estrutura) {
  if (UmTexto(estrutura, "03.01.51.02", "03.02.51.02")) return taDifBase;
  if (estrutura.substr(0, 2) == "05" || estrutura == "97.02.05" ||
      (estrutura == "03.01.51.05" && Um(c.FCodigoTipoCalc, tncfRescisao, tncfRescisaoCompl)))
    return taDifReferencia;
  return taValor;
}

std::int8_t Oper(const std::unique_ptr<pl::TnClientDataSet>& ds, int coluna) {
  return static_cast<std::int8_t>(Int(ds, coluna));
}

}  // namespace

void TmoxOProcedBasePack::_CalcularAcumuladores(int ACodigoEvento) {
  if (!FAcumular) return;
  TCalculoContainer& c = *FContainer;
  // Some forty incidence look-ups of this event (and its cost split) below.
  const TEscopoIncidenciasEvento incidencias;
  TDadosEvento* e = nullptr;
  if (c.EncontrarEvento(ACodigoEvento, e, false)) {
    if (!c.ValidaConfiguracaoEvento(*e)) return;
    auto inc = [&](TTipoIncidencia t, TCalculoIncidencia k, bool processos = false) {
      return c.PegarOperacaoIncidencia(ACodigoEvento, t, k, processos);
    };
    auto acum = [&](int codigo, TTipoAcumulador tipo, std::int8_t operador) {
      FCalcularTotalAcum(*e, codigo, tipo, operador);
    };
    const std::string& estrutura = FEstruturaEvento;
    const std::string p5 = estrutura.substr(0, 5);
    acum(5041, taValor, inc(tiINSSEMP, ticMensal));
    acum(5043, taValor, inc(tiINSSEMP, tic13));
    acum(5042, taValor, inc(tiINSSEMP, ticFerias));
    if (c.FEmpresaTemProcessos && ACodigoEvento <= 5000) {
      acum(5080, taValor, inc(tiINSSEMP, ticMensal, true));
      acum(5082, taValor, inc(tiINSSEMP, tic13, true));
      acum(5081, taValor, inc(tiINSSEMP, ticFerias, true));
    }
    acum(14000, taBase, inc(tiINSS, ticMensal));
    acum(14000, taDifBase, Oper(c.FcurEvento, ceOperINSSDif));
    acum(13954, taBase, inc(tiINSS, tic13));
    acum(13955, taBase, inc(tiINSS, ticFerias));
    acum(13998, p5 == "05.08" ? taDifBase : taBase, inc(tiFGTS, ticMensal));
    acum(13998, SlotFGTS13(c, estrutura), inc(tiFGTS, tic13));
    acum(13998, taValor, inc(tiFGTS, ticFerias));
    if (p5 == "04.10") acum(13999, taBase, inc(tiFGTS, tic13));
    acum(13997, taBase, inc(tiIRRF, ticMensal));
    acum(13997, taReferencia, inc(tiIRRF, tic13));
    acum(13997, taDifValor, inc(tiIRRF, ticLucro));
    acum(13997, SlotIRRFFerias(c, estrutura), inc(tiIRRF, ticFerias));
    if (UmTexto(estrutura, "01.01.12.03", "97.02.06")) acum(14001, taBase, inc(tiIRRF, ticLucro));
    acum(13996, taBase, inc(tiPIS, ticMensal));
    acum(13996, taReferencia, inc(tiPIS, tic13));
    acum(13996, taValor, inc(tiPIS, ticFerias));
    if (inc(tiINSS, ticMensal) != 0 || inc(tiINSS, tic13) != 0 || inc(tiINSS, ticFerias) != 0)
      for (int i = 0; i < 6; ++i) acum(13990 - i, taValor, Oper(c.FcurEvento, ceOper13990 + i));
    acum(13984, taValor, Oper(c.FcurEvento, ceOper13984));
    const int ultima = Int(c.FcurEvento, ceUltimaRemSegDesemp);
    if (ultima == 2)
      acum(13966, taValor, 1);
    else
      acum(13966, taReferencia, static_cast<std::int8_t>(ultima));
    const int caged = Int(c.FcurEvento, ceCaged);
    if (caged == 2)
      acum(13970, taValor, 1);
    else
      acum(13971, taValor, static_cast<std::int8_t>(caged));
    const int tipoEvento = Int(c.FcurEvento, ceTipoEvento);
    if (const int total = wagecore::TotalDoTipoEvento(tipoEvento)) acum(total, taValor, 1);
  }
  AcumularBaseRemSegDesemp(ACodigoEvento);
  AcumularDescontaFaixaRemun(ACodigoEvento);
  FCalcularAcumuladoresRateio(ACodigoEvento);
}

void TmoxOProcedBasePack::_CalcularAcumuladoresRateio(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // Every step below adds the event's cost-split parts to a base: an event
  // without parts (a company without split) has nothing to add.
  const auto primeira = static_cast<std::size_t>(c.IndiceEventoRateio(ACodigoEvento));
  if (primeira >= c.FRateioCalculado.size() || c.FRateioCalculado[primeira]->CodigoEvento != ACodigoEvento) return;
  auto inc = [&](TTipoIncidencia t, TCalculoIncidencia k, bool processos = false) {
    return c.PegarOperacaoIncidencia(ACodigoEvento, t, k, processos);
  };
  auto base = [&](int alvo, std::int8_t operador) { FMontarRateioBase(alvo, ACodigoEvento, operador); };
  const std::string& estrutura = FEstruturaEvento;
  const std::string p5 = estrutura.substr(0, 5);
  const bool rescisao = Um(c.FCodigoTipoCalc, tncfRescisao, tncfRescisaoCompl);
  const bool semFeriasMensais = !UmTexto(estrutura, "03.01.50.01", "03.02.50.01", "05.10.50.01");
  base(5041, inc(tiINSS, ticMensal));
  base(5043, inc(tiINSSEMP, tic13));
  base(5042, inc(tiINSSEMP, ticFerias));
  if (c.FEmpresaTemProcessos && ACodigoEvento <= 5000) {
    base(5080, inc(tiINSSEMP, ticMensal, true));
    base(5082, inc(tiINSSEMP, tic13, true));
    base(5081, inc(tiINSSEMP, ticFerias, true));
  }
  base(12003, inc(tiINSS, ticMensal));
  if (semFeriasMensais) base(12004, inc(tiINSSEMP, ticMensal));
  base(12005, inc(tiINSS, tic13));
  base(12003, inc(tiINSS, ticFerias));
  if (semFeriasMensais) base(12007, inc(tiINSS, ticFerias));
  if (p5 == "05.08")
    base(12008, inc(tiFGTS, ticMensal));
  else if (!c.FCalculandoPensaoJudEspecifico)
    base(12009, inc(tiFGTS, ticMensal));
  if (EmSlotA(p5) || AdiantamentoNaRescisao(p5, rescisao) ||
      (estrutura == "04.02.99.01" && rescisao && c.FRescisao13 == "Proporc"))
    base(12010, inc(tiFGTS, tic13));
  else if (p5 == "05.13")
    base(12011, inc(tiFGTS, tic13));
  else
    base(12012, inc(tiFGTS, tic13));
  base(12013, inc(tiFGTS, ticFerias));
  base(12014, inc(tiIRRF, ticMensal));
  base(12015, inc(tiIRRF, tic13));
  base(12025, inc(tiIRRF, ticLucro));
  const TTipoAcumulador ferias = SlotIRRFFerias(c, estrutura);
  base(ferias == taDifBase ? 12016 : ferias == taDifReferencia ? 12017 : 12018, inc(tiIRRF, ticFerias));
  base(12019, inc(tiPIS, ticMensal));
  base(12020, inc(tiPIS, tic13));
  base(12021, inc(tiPIS, ticFerias));
  if (inc(tiINSS, ticMensal) != 0 || inc(tiINSS, tic13) != 0 || inc(tiINSS, ticFerias) != 0)
    for (int i = 0; i < 6; ++i) base(13990 - i, Oper(c.FcurEvento, ceOper13990 + i));
  base(13984, Oper(c.FcurEvento, ceOper13984));
  const int caged = Int(c.FcurEvento, ceCaged);
  if (caged == 2)
    base(13970, 1);
  else
    base(13971, static_cast<std::int8_t>(caged));
  const int tipoEvento = Int(c.FcurEvento, ceTipoEvento);
  if (const int total = wagecore::TotalDoTipoEvento(tipoEvento)) base(total, 1);
}

// ---- Unemployment-insurance remuneration and band deductions ------------------------------

void TmoxOProcedBasePack::AcumularBaseRemSegDesemp(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (ACodigoEvento == 5060 || (ACodigoEvento == 5002 && c.FUtilCalcProfNovo)) return;
  TDadosEvento* e = nullptr;
  c.EncontrarEvento(ACodigoEvento, e, false);
  if (e->Valor == 0) return;
  const double valorEvento = e->Valor;
  TDadosEvento* total = nullptr;
  c.EncontrarEvento(13962, total, true);
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int cabecalho = MemoriaLigada() ? CabecalhoFixo("13962", 13962, "13962", m.IdRaiz, 1) : 0;
  const int tipo = Int(c.FcurEvento, ceSegDesemp);
  if (tipo != 1 && tipo != 2) return;
  double divisor = 30;
  const pl::TDateTime admissao = container_linhas::Data(c.FcurFuncionario, fnDataAdm);
  if (tipo == 1 && admissao > c.FDataInicial) divisor = std::trunc(c.FDataFinal - admissao) + 1;
  auto parcela = [&](double valor) { return tipo == 1 ? pl::Dividir(valor, divisor) * 30 : valor; };
  auto memoria = [&](double valor, const std::string& textoTipo) {
    if (cabecalho == 0) return;
    m.AddMemCalc(FCodigoEvento,
                 "Evento: " + std::to_string(ACodigoEvento) + textoTipo + (tipo == 1 ? " - Valor / 30" : " - Valor"),
                 valor, opSoma, cabecalho, FTpVlrValor, regLinha, 1);
  };
  if (c.FUtilCalcProfNovo && FCodigoProfTipoAula > 0) {
    TEventoTipoAula* doEvento = c.GetEventoTipoAula(ACodigoEvento, FCodigoProfTipoAula);
    const double valor = parcela(doEvento->Valor);
    TEventoTipoAula* totalTipo = nullptr;
    c.EncontrarEventoTipoAula(13962, FCodigoProfTipoAula, totalTipo, true);
    totalTipo->Valor += valor;
    total->Valor += valor;
    memoria(valor, GetDescrTipoAula());
    return;
  }
  const double valor = parcela(valorEvento);
  total->Valor += valor;
  memoria(valor, GetDescrTipoAula());
  if (!c.FUtilCalcProfNovo) return;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    TEventoTipoAula* doEvento = nullptr;
    if (!c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, doEvento, false)) continue;
    const double valorTipo = parcela(doEvento->Valor);
    TEventoTipoAula* totalTipo = nullptr;
    c.EncontrarEventoTipoAula(13962, contrato->CodigoProfTipoAula, totalTipo, true);
    totalTipo->Valor += valorTipo;
  }
}

void TmoxOProcedBasePack::AcumularDescontaFaixaRemun(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (!c.FUtilFaixaRemun) return;
  if (Int(c.FcurFaixaRemun, frTipo) == 1 &&
      c.PegarOperacaoIncidencia(ACodigoEvento, tiINSSEMP, ticMensal, false) == 0)
    return;
  TDadosEvento* e = nullptr;
  c.EncontrarEvento(ACodigoEvento, e, true);
  TDadosEvento* faixa = nullptr;
  c.EncontrarEvento(5048, faixa, true);
  const std::string& s = FEstruturaEvento;
  if (pl::EstruturaDeFalta(s) ||
      UmTexto(s, "01.02.02", "01.01.18.02", "01.01.18.10", "01.01.18.11", "01.01.18.12", "01.01.18.13"))
    faixa->Base += e->Valor;
  else if (s.substr(0, 5) == "04.01" ||
           UmTexto(s, "01.01.16.01", "01.01.16.03", "97.05.03", "97.05.04", "97.06.01", "97.06.02"))
    faixa->Valor += e->Valor;
  faixa->Gravar = true;
  faixa->GravarEvento = true;
}
