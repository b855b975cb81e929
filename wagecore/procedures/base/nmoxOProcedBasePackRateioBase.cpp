// Apportionment bases of an event: the employee's template entries copied
// to the event, the fraction of each entry, and the apportioned values of
// an event added into the base entries of another code.
#include <string>
#include <vector>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

namespace {

// Decides the weight used in _GerarPercRateioBase: procedures 80 to 83, both ends included, are
// split by BaseEvento and the others by ValorEvento.
bool ProcedimentoImposto(int proced) { return proced >= 80 && proced <= 83; }

// Sets the class type back to none when a loop over class types ends.
class TRestaurarTipoAula {
 public:
  // The loop is entered with the class type at 0, so setting 0 in the destructor brings back the
  // earlier state, also when an exception leaves the loop. Copying is disabled because a copy
  // would reset it too early.
  explicit TRestaurarTipoAula(TmoxOProcedBasePack& p) : p_(p) {}
  ~TRestaurarTipoAula() { p_.SetCodigoProfTipoAula(0); }
  TRestaurarTipoAula(const TRestaurarTipoAula&) = delete;
  TRestaurarTipoAula& operator=(const TRestaurarTipoAula&) = delete;

 private:
  TmoxOProcedBasePack& p_;
};

// The event's base entries of the class type, in list order.
std::vector<TDadosRateioBase*> BasesDoEvento(TCalculoContainer& c, int evento, int tipoAula) {
  // Returns pointers to the entries owned by the container, so the caller can write the fractions
  // straight into them.
  std::vector<TDadosRateioBase*> r;
  for (std::size_t i = static_cast<std::size_t>(c.IndiceEventoRateioBase(evento));
       i < c.FRateioBase.size() && c.FRateioBase[i]->CodigoEvento == evento; ++i)
    if (c.FRateioBase[i]->CodigoProfTipoAula == tipoAula) r.push_back(c.FRateioBase[i].get());
  return r;
}

}  // namespace

void TmoxOProcedBasePack::_MontarRateio(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // The templates present now; the copies are inserted after the walk.
  std::vector<TDadosRateioBase> modelos;
  // Templates carry event code 0 and are expected ahead of the event entries, so the first entry
  // of this class type with another code ends the search. Entries of other class types are skipped
  // without ending it.
  for (const auto& b : c.FRateioBase) {
    if (b->CodigoProfTipoAula != FCodigoProfTipoAula) continue;
    if (b->CodigoEvento != 0) break;
    modelos.push_back(*b);
  }
  for (const TDadosRateioBase& modelo : modelos) {
    TDadosRateioBase* copia = nullptr;
    // The last argument asks for a missing entry to be created; a false result means copia is new
    // and still has to be filled.
    if (c.EncontrarRateioBase(ACodigoEvento, modelo.CodigoCentroCusto, modelo.CodigoOutEmp, FCodigoProfTipoAula,
                              copia, true))
      continue;  // already there: it keeps its values
    copia->Assign(modelo);
    // The template's code is 0, so the event's code must be set after Assign.
    copia->CodigoEvento = ACodigoEvento;
    copia->CodigoProfTipoAula = FCodigoProfTipoAula;
    // Total of earnings in a collective-agreement complement starts empty.
    if (ACodigoEvento == 5021 && c.FCodigoTipoCalc == tncfFolhaCompl && c.FCodigoSindDissidioEmp > 0) {
      copia->ValorEvento = 0;
      copia->Percentual = 0;
    }
  }
}

// AEncontrou separates a registered percentage of zero from no record at all, since both return 0.
// The class type parameter is unnamed and plays no part in the search.
double TmoxOProcedBasePack::ObterPercentualFuncRateio(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoOutEmp,
                                                      double ACodigoCentroCusto, int, bool& AEncontrou) {
  TCalculoContainer& c = *FContainer;
  AEncontrou = false;
  auto& ds = c.FCloneCurFuncRateio;
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return 0;
  static const char* const kCampos = "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOOUTEMP;CODIGOCENTROCUSTO";
  const std::vector<pl::Variant> chave{pl::Variant(ACodigoEmpresa), pl::Variant(ACodigoFuncContr),
                                       pl::Variant(ACodigoOutEmp), pl::Variant(ACodigoCentroCusto)};
  const std::string indice = ds->GetIndexFieldNames();
  const std::string campos = kCampos;
  // FindKey needs the key fields at the front of the active index, though the index may have more
  // fields after them. With any other index the row is searched by field names through Locate.
  const bool peloIndice = indice.size() >= campos.size() && pl::SameText(indice.substr(0, campos.size()), campos);
  AEncontrou = peloIndice ? ds->FindKey(chave) : ds->Locate(campos, pl::Variant(chave));
  if (!AEncontrou) return 0;
  const pl::TField* percentual = ds->FieldByName("PERCENTUAL");
  // Converts a percentage to a fraction, 40 to 0.4, and a null percentage counts as 0.
  return pl::Dividir(percentual->IsNull() ? 0.0 : percentual->AsFloat(), 100);
}

void TmoxOProcedBasePack::_GerarPercRateioBase(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const bool imposto = ProcedimentoImposto(c.GetEvento(ACodigoEvento)->CodigoProced);
  const std::vector<TDadosRateioBase*> bases = BasesDoEvento(c, ACodigoEvento, FCodigoProfTipoAula);
  // With no entries yet, the templates are copied and the method ends, so the new entries keep the
  // fractions that came with them.
  if (bases.empty()) {
    FMontarRateio(ACodigoEvento);
    return;
  }
  double total = 0;
  for (const TDadosRateioBase* b : bases) total += imposto ? b->BaseEvento : b->ValorEvento;
  double soma = 0;
  for (TDadosRateioBase* b : bases) {
    bool achou = false;
    // A percentage registered for the employee wins over the calculated one, even when it is zero.
    const double registrado = ObterPercentualFuncRateio(c.FCodigoEmpresa, c.FCodigoFuncContr, b->CodigoOutEmp,
                                                        b->CodigoCentroCusto, b->CodigoProfTipoAula, achou);
    if (achou)
      b->Percentual = registrado;
    else if (imposto) {
      // Tax entries are recalculated whenever they have a base, while the others keep a fraction
      // already set. Weights of 300 and 100 give 0.75 and 0.25.
      if (b->BaseEvento != 0) b->Percentual = pl::Dividir(b->BaseEvento, total);
    } else if (b->Percentual == 0 && b->ValorEvento != 0) {
      b->Percentual = pl::Dividir(b->ValorEvento, total);
    }
    soma += b->Percentual;
  }
  // The last entry closes the fractions to exactly 1.
  bases.back()->Percentual += 1 - soma;
}

void TmoxOProcedBasePack::_MontarRateioBase(int ACodigoEvento, int ACodigoEventoBase, std::int8_t AOperador) {
  TCalculoContainer& c = *FContainer;
  // One pass is enough when class types are not calculated separately or when the caller has
  // already selected one.
  if (!c.FUtilCalcProfNovo || FCodigoProfTipoAula != 0) {
    MontarRateioBaseInt(ACodigoEvento, ACodigoEventoBase, AOperador);
    return;
  }
  TRestaurarTipoAula restaurar(*this);
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    // MontarRateioBaseInt filters shares by the selected class type, so it has to be set before
    // each call.
    SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
    MontarRateioBaseInt(ACodigoEvento, ACodigoEventoBase, AOperador);
  }
}

void TmoxOProcedBasePack::MontarRateioBaseInt(int ACodigoEvento, int ACodigoEventoBase, std::int8_t AOperador) {
  TCalculoContainer& c = *FContainer;
  for (std::size_t i = static_cast<std::size_t>(c.IndiceEventoRateio(ACodigoEventoBase));
       i < c.FRateioCalculado.size() && c.FRateioCalculado[i]->CodigoEvento == ACodigoEventoBase; ++i) {
    const TDadosRateio& parte = *c.FRateioCalculado[i];
    // Skipping zero shares also avoids creating base entries that would have no weight.
    if (parte.CodigoProfTipoAula != FCodigoProfTipoAula || parte.Valor == 0) continue;
    TDadosRateioBase* base = nullptr;
    c.EncontrarRateioBase(ACodigoEvento, parte.CodigoCentroCusto, parte.CodigoOutEmp, parte.CodigoProfTipoAula,
                          base, true);
    // AOperador gives the sign: a share of 150 adds 150 with 1 and takes away 150 with -1.
    // Repeated calls accumulate on the same entry.
    base->ValorEvento += parte.Valor * AOperador;
  }
}

void TmoxOProcedBasePack::MontarBaseIntegracaoDissidio(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const std::string& s = FEstruturaEvento;
  int codigo = 0;
  if (s == "98.01.01" || s == "98.01.08" || s == "98.01.10" || s == "98.01.16")
    codigo = 12009;
  else if (s == "98.04.01")
    codigo = 12019;
  else
    return;
  // Found once and reused for each share, which holds because the loops below do not insert or
  // remove base entries.
  const std::size_t inicioBase = static_cast<std::size_t>(c.IndiceEventoRateioBase(codigo));
  for (std::size_t i = static_cast<std::size_t>(c.IndiceEventoRateio(ACodigoEvento));
       i < c.FRateioCalculado.size() && c.FRateioCalculado[i]->CodigoEvento == ACodigoEvento; ++i) {
    TDadosRateio& parte = *c.FRateioCalculado[i];
    for (std::size_t j = inicioBase; j < c.FRateioBase.size() && c.FRateioBase[j]->CodigoEvento == codigo; ++j) {
      const TDadosRateioBase& b = *c.FRateioBase[j];
      if (b.CodigoCentroCusto == parte.CodigoCentroCusto && b.CodigoOutEmp == parte.CodigoOutEmp &&
          b.CodigoProfTipoAula == parte.CodigoProfTipoAula) {
        // The share's base becomes the value gathered under the other code for the same cost
        // centre, company and class type. A share without a matching entry keeps its base.
        parte.Base = b.ValorEvento;
        break;
      }
    }
  }
}
