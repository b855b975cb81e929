// Result list of the averages of a simulated run: every cached average of the
// employee whose event was paid becomes a result with its months, filed by
// the averages key of company, contract and event.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nMoxChaveMediaCalculo.h"
#include "wagecore/averages/nmoxOConsMedResult.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Ativo(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

// GerarListaEventoMedia lets through only these codes, and they are the same eight that the switch
// in CriarResult handles. A code added here alone would give a result with no titles and no kind
// of average set.
bool ProcedimentoDeMedia(int proced) {
  switch (proced) {
    case 23: case 24: case 25: case 26: case 48: case 49: case 89: case 92: return true;
    default: return false;
  }
}

// A missing column and a null value both read as 0, so callers cannot tell either from a stored
// zero.
int Inteiro(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

std::string Texto(const pl::TnClientDataSet& ds, std::string_view campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// The union is read by position, as the fourth column of the employee cursor; the field count is
// checked first so that a narrower query gives 0 instead of a bad index.
int SindicatoFuncionario(const TCalculoContainer& c) {
  const pl::TnClientDataSet* f = c.FcurFuncionario.get();
  if (!Ativo(f) || f->Eof() || f->FieldCount() <= 3 || f->Fields(3)->IsNull()) return 0;
  return f->Fields(3)->AsInteger();
}

// A column of the union's row, read on a clone so the run's cursor keeps
// its position; nullopt when the union has no row.
std::optional<std::string> CampoSindicato(pl::TnClientDataSet* sindicatos, int sind, std::string_view campo) {
  if (!Ativo(sindicatos)) return std::nullopt;
  auto clone = pl::CloneCDS(*sindicatos, true);
  if (!clone->Locate("CODIGOSIND", pl::Variant(sind))) return std::nullopt;
  // A row whose column is null gives an empty string, not nullopt: nullopt is kept for a union
  // that was not found.
  return Texto(*clone, campo);
}

// A column of the union's exception rule that holds the event; nullopt when
// no rule of the union holds it. Clones keep the ranges the average
// procedures left on the run's cursors.
std::optional<int> CampoExcecao(const TCalculoContainer& c, int sind, int evento, std::string_view campo) {
  // The answer takes two cursors, one tying events to rules and one holding the rules, so both
  // must be open and filled.
  if (!Ativo(c.FcurSindExcecaoMediaEvento.get()) || !Ativo(c.FcurSindExcecaoMedia.get())) return std::nullopt;
  auto eventos = pl::CloneCDS(*c.FcurSindExcecaoMediaEvento, true);
  if (!eventos->Locate("CODIGOSIND;CODIGOEVENTO", pl::VarArrayOf({sind, evento}))) return std::nullopt;
  // For example, union 7 and event 120 may lead to rule 3; the column is then read from the rule
  // row with key (7, 3), since rule numbers are looked up within their union.
  const int regra = Inteiro(*eventos, "SEQEXCECAOMEDIA");
  auto regras = pl::CloneCDS(*c.FcurSindExcecaoMedia, true);
  if (!regras->Locate("CODIGOSIND;SEQEXCECAOMEDIA", pl::VarArrayOf({sind, regra}))) return std::nullopt;
  return Inteiro(*regras, campo);
}

// The month's class follows the event's procedure; 25, 26, 89 and 92 take the default.
std::unique_ptr<TnMediaCompetencia> CriarCompetencia(int proced) {
  switch (proced) {
    case 23: case 24: return std::make_unique<TnMediaCompetenciaHoraExtra>();
    case 48: case 49: return std::make_unique<TnMediaCompetenciaPercentual>();
    default: return std::make_unique<TnMediaCompetenciaValor>();
  }
}

// The referenced event comes first, so the averages of one event stay together; with the same used
// event, one of 6 months comes before one of 12.
bool MenorChave(const TRecMediaCalculada& a, const TRecMediaCalculada& b) {
  return std::tie(a.CodigoEventoRef, a.CodigoEventoUtil, a.MesesMedia, a.DataPerAquis, a.CodigoProfTipoAula) <
         std::tie(b.CodigoEventoRef, b.CodigoEventoUtil, b.MesesMedia, b.DataPerAquis, b.CodigoProfTipoAula);
}

}  // namespace

// Builds the result with only its titles and kinds filled in; the caller adds the figures and
// months and owns the object.
std::unique_ptr<TnMediaCalculo> TmoxOCalculo::CriarResult(int codigoProced, int codigoEventoRef,
                                                         const std::string& codigoEstrut) {
  TCalculoContainer& c = *FContainer;
  auto r = std::make_unique<TnMediaCalculo>();
  const int sind = SindicatoFuncionario(c);
  auto daRegraOuSindicato = [&](std::string_view campo) {
    // An exception rule that holds the event wins even when its column is 0 or null; the union's
    // own row is read only when no rule is found.
    if (auto v = CampoExcecao(c, sind, codigoEventoRef, campo)) return *v;
    const auto s = CampoSindicato(c.curSindicato.get(), sind, campo);
    // The union's column arrives as text: " 2 " gives 2, while blank or non-numeric text, like a
    // missing union, gives 0.
    return s ? static_cast<int>(std::strtol(pl::Trim(*s).c_str(), nullptr, 10)) : 0;
  };
  switch (codigoProced) {
    case 23:
    case 24:
      r->FTitReferenciaEvento = "Referência";
      r->FTitValorEvento = "Ref. Acres. %";
      r->FTipoEventoRef = 1;
      r->FTipoMediaHoraExt = daRegraOuSindicato("TIPOMEDIAHORAEXT");
      break;
    case 25:
    case 26:
    case 89:
      r->FTitReferenciaEvento = "Valor";
      r->FTitValorEvento = "Valor Corrigido";
      r->FTipoEventoRef = 2;
      r->FTipoMediaHoraExt = daRegraOuSindicato("TIPOMEDIAVALVAR");
      break;
    case 48:
    case 49:
      r->FTitReferenciaEvento = "Percentual";
      r->FTitValorEvento = "null";
      r->FTipoEventoRef = 2;
      r->FTipoMediaHoraExt = 2;
      break;
    case 92:
      r->FTitReferenciaEvento = "Valor";
      r->FTipoEventoRef = 2;
      r->FTipoMediaHoraExt = 2;
      break;
    default:
      break;
  }
  // 13th-salary averages: of the year only, or of the months of average.
  for (const char* prefixo : {"05.12", "05.13", "05.14", "05.15", "05.16", "05.21"}) {
    // This is a starts-with test, so "05.13.01" matches "05.13". It runs after the switch and
    // replaces the kind of average chosen there, whatever the procedure.
    if (codigoEstrut.rfind(prefixo, 0) != 0) continue;
    const auto s = CampoSindicato(c.curSindicato.get(), sind, "MEDIA13ANOCIVIL");
    // Only a stored "1" gives 3; any other value, or a union without a row, gives 4.
    r->FTipoMediaHoraExt = s && pl::Trim(*s) == "1" ? 3 : 4;
    break;
  }
  return r;
}

double TmoxOCalculo::PegarValorCalculo(int codigoEventoRef, int codigoEventoUtil, double referencia) {
  TCalculoContainer& c = *FContainer;
  if (!Ativo(c.FcurEventoProced23_24.get())) return 0;
  auto ds = pl::CloneCDS(*c.FcurEventoProced23_24, true);
  if (!ds->Locate("CODIGOEVENTO;CODIGOEVENTOUTIL", pl::VarArrayOf({codigoEventoRef, codigoEventoUtil}))) return 0;
  const pl::TField* v = ds->FindField("VALORCALCULO");
  // The reference is applied as a percentage of the stored value: 50 with a reference of 10 gives
  // 5. A null value gives 0.
  return v == nullptr || v->IsNull() ? 0 : v->AsFloat() * referencia / 100;
}

void TmoxOCalculo::GerarListaEventoMedia() {
  TCalculoContainer& c = *FContainer;
  TKeyMediaComparer chave;

  // The keys are copied and sorted so that the walk does not depend on the map's own order. That
  // order decides which of two equal variations is kept and how the results line up under one
  // event.
  std::vector<TRecMediaCalculada> chaves;
  chaves.reserve(c.FMediaAcumulada.size());
  for (const auto& [k, m] : c.FMediaAcumulada) chaves.push_back(k);
  std::sort(chaves.begin(), chaves.end(), MenorChave);
  std::unordered_set<TRecVariacaoMedia> listadas;

  // This cursor is searched directly, so its position moves with every description read. Without
  // it the descriptions stay empty and the run goes on.
  pl::TnClientDataSet* eventos = Ativo(c.FCloneCurEvento.get()) ? c.FCloneCurEvento.get() : nullptr;
  auto descricao = [&](int evento) {
    return eventos != nullptr && eventos->Locate("CODIGOEVENTO", pl::Variant(evento)) ? Texto(*eventos, "DESCREVENTO")
                                                                                     : std::string();
  };

  for (const TRecMediaCalculada& k : chaves) {
    TMediaAcumulada& m = *c.FMediaAcumulada.at(k);
    TDadosEvento* ref = nullptr;
    if (!c.GetEvento(k.CodigoEventoRef, ref) || ref == nullptr) continue;
    const int proced = ref->CodigoProced;
    // Written as a negated comparison so that zero and negative values are left out, and a NaN as
    // well.
    if (!ProcedimentoDeMedia(proced) || !(ref->Valor > 0)) continue;
    if (!m.FVetMedia || m.FVetMedia->Count() == 0) continue;
    // Sorts the cached average's own list in place, so the container keeps the new order too.
    m.FVetMedia->Sort();
    const TRecVariacaoMedia variacao = TRecVariacaoMedia().Create(m.FDataInicial, k.CodigoEventoRef, k.CodigoEventoUtil,
                                                                 m.FCodigoProfTipoAula, m.FMesesMedia);
    // Different cache keys can yield the same variation, because its date, class type and months
    // come from the average itself. The first in sorted order is kept. Entries skipped above were
    // never inserted, so they do not block a later one.
    if (!listadas.insert(variacao).second) continue;

    std::string estrut = ref->CodigoEstrut;
    // The structure code decides the 13th-salary treatment in CriarResult, so when the calculated
    // event carries none it is taken from the event register.
    if (estrut.empty() && eventos != nullptr && eventos->Locate("CODIGOEVENTO", pl::Variant(k.CodigoEventoRef)))
      estrut = Texto(*eventos, "CODIGOESTRUT");
    std::unique_ptr<TnMediaCalculo> r = CriarResult(proced, k.CodigoEventoRef, estrut);
    r->FDataInicial = m.FDataInicial;
    r->FCompetIni = m.FCompetInicial;
    r->FCompetFin = m.FCompetFinal;
    r->FMeses = m.FMesesMedia;
    r->FMaiores = m.FMaior;
    r->FDivisor = m.FDivisor;
    r->FCodigoEventoUtil = k.CodigoEventoUtil;
    r->FCodigoEventoRef = k.CodigoEventoRef;
    r->FSeqExc = m.FSeqExc;
    r->FUtilizadoNoCalculo = m.FUtilizadoNoCalculo;
    const TDadosEvento* valores = ref;
    // With a class type, the value, calculation value and hourly value come from that type's share
    // of the event. If there is no such share, the three fields are left unset, while the total
    // below still takes the whole event's value.
    if (m.FCodigoProfTipoAula > 0) {
      TEventoTipoAula* tipoAula = nullptr;
      valores = c.EncontrarEventoTipoAula(k.CodigoEventoRef, m.FCodigoProfTipoAula, tipoAula, false) ? tipoAula
                                                                                                      : nullptr;
    }
    if (valores != nullptr) {
      r->FValorEvento = valores->Valor;
      r->FValorCalculo = valores->ValorCalculo;
      r->FValorHora = valores->ValorHora;
    }
    r->FValorTotalEvento = ref->Valor;
    r->FCalculo = pl::MemCalc()->PegarDescrEvento(k.CodigoEventoRef, m.FCodigoProfTipoAula, m.FMesesMedia);
    r->FCodigoProfTipoAula = m.FCodigoProfTipoAula;
    if (auto it = c.FContratosTipoAula.find(m.FCodigoProfTipoAula); it != c.FContratosTipoAula.end() && it->second)
      r->FDescrProfTipoAula = it->second->DescrTipoAula;
    r->FDescrEventoUtil = descricao(k.CodigoEventoUtil);
    r->FDescrEventoRef = descricao(k.CodigoEventoRef);

    for (int i = 0; i < m.FVetMedia->Count(); ++i) {
      const TDadosMedia& d = (*m.FVetMedia)[i];
      std::unique_ptr<TnMediaCompetencia> mes = CriarCompetencia(proced);
      mes->FCodigoPerCalculo = d.CodigoPerCalculo;
      mes->FCompetencia = d.Competencia;
      mes->FCotacaoAcum = d.FatorCotacao;
      mes->FDescrCotacao = d.DescrCotacao;
      mes->FUtilizadoMedia = d.Utilizado;
      mes->FReferenciaEvento = d.Quantidade;
      // Procedures 48, 49 and 92 set no monthly value. For 23 and 24 the part worked out from the
      // quantity is added: a value of 5, a quantity of 10 and a stored 50 give 5 + 5 = 10.
      if (proced == 25 || proced == 26 || proced == 89)
        mes->FValorEvento = d.Valor;
      else if (proced == 23 || proced == 24)
        mes->FValorEvento = d.Valor + PegarValorCalculo(k.CodigoEventoRef, k.CodigoEventoUtil, d.Quantidade);
      r->FCompetencias.Add(std::move(mes));
    }
    r->FCompetencias.Sort();

    // The key has no months or class type, so several averages of one event gather in the same
    // list. Results are only appended here; those already filed stay.
    chave.SetCodigoEmpresa(c.FCodigoEmpresa);
    chave.SetCodigoFuncContr(c.FCodigoFuncContr);
    chave.SetCodigoEvento(k.CodigoEventoRef);
    FEventoMediaCalculada[chave.GetHashCode(chave.RetornaRecordChave())].push_back(std::move(r));
  }
}
