// Apportionment of the calculated events when they are recorded: the parts of
// an event spread again over its final value (the last part takes the
// rounding difference), and the rows of CALCULOEVENTO and CALCULORATEIO
// queued in the run's recording blocks, which the monthly recording flushes.
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Named parameter list, given its items the first time.
pl::TParams& Lista(TCalculoParametros& parametros, const char* nome,
                   const std::vector<std::pair<const char*, pl::TFieldType>>& itens) {
  // The list lives in the parameter store under its name, so a second call finds the items already
  // there and returns them with the values last set. Because of this, the header filled once by
  // SetarCabecalho is still in place when InserirEvento or InserirRateio fetches the same list.
  pl::TParams& l = parametros.Lista(nome);
  if (l.Count() == 0)
    for (const auto& [item, tipo] : itens) l.Add(item, tipo);
  return l;
}

// Linha looks items up by name, so a column added to the block's column list needs an item of the
// same name here.
pl::TParams& ParametrosEvento(TCalculoParametros& p) {
  return Lista(p, "prmCalculoEvento",
               {{"CodigoEmpresa", pl::ftInteger},
                {"CodigoFuncContr", pl::ftInteger},
                {"CodigoEvento", pl::ftInteger},
                {"BaseEvento", pl::ftFloat},
                {"ReferEvento", pl::ftFloat},
                {"ValorEvento", pl::ftFloat},
                {"OrigemDado", pl::ftSmallint},
                {"CodigoPerCalculo", pl::ftInteger},
                {"CodigoUsuario", pl::ftInteger},
                {"DataHoraLcto", pl::ftDateTime}});
}

pl::TParams& ParametrosRateio(TCalculoParametros& p) {
  return Lista(p, "prmCalculoRateio",
               {{"CodigoEmpresa", pl::ftInteger},
                {"CodigoFuncContr", pl::ftInteger},
                {"CodigoEvento", pl::ftInteger},
                {"BaseEvento", pl::ftFloat},
                {"ReferEvento", pl::ftFloat},
                {"ValorEvento", pl::ftFloat},
                {"OrigemDado", pl::ftSmallint},
                {"Seq", pl::ftInteger},
                {"CodigoCentroCusto", pl::ftLargeint},
                {"CodigoOutEmp", pl::ftInteger},
                {"CodigoPerCalculo", pl::ftInteger},
                {"CodigoUsuario", pl::ftInteger},
                {"DataHoraLcto", pl::ftDateTime},
                {"CodigoProfTipoAula", pl::ftInteger}});
}

// The order of the items matters: CarregarValorEvento fills them by position, not by name.
pl::TParams& ParametrosProf(TCalculoParametros& p) {
  return Lista(p, "prmCalculoProf",
               {{"CodigoEmpresa", pl::ftInteger},
                {"CodigoFuncContr", pl::ftInteger},
                {"CodigoPerCalculo", pl::ftInteger}});
}

// The values of the named items, in the order of the block's columns.
std::vector<pl::Variant> Linha(const pl::TParams& prm, const char* colunas) {
  std::vector<pl::Variant> linha;
  std::string nome;
  // Closes the name gathered so far and adds its value. An empty name is skipped, so a doubled or
  // trailing comma adds no column; "A, B" gives the value of A, then that of B.
  auto fechar = [&] {
    if (nome.empty()) return;
    linha.push_back(prm.ParamByName(nome).Value());
    nome.clear();
  };
  for (const char* p = colunas; *p; ++p) {
    if (*p == ',') {
      fechar();
    } else if (*p != ' ') {
      nome += *p;
    }
  }
  // The last name has no comma after it and would be lost without this call.
  fechar();
  return linha;
}

// The list must hold all five items named here. The moment of recording is taken once per call, so
// the rows built until the next call share it. Without a connection the user is recorded as 0.
void SetarCabecalho(pl::TParams& prm, const TCalculoContainer& c) {
  const pl::TnDMConexao* con = pl::nDMConexao();
  prm.ParamByName("CodigoEmpresa").SetAsInteger(c.FCodigoEmpresa);
  prm.ParamByName("CodigoFuncContr").SetAsInteger(c.FCodigoFuncContr);
  prm.ParamByName("CodigoPerCalculo").SetAsInteger(c.FCodigoPerCalc);
  prm.ParamByName("CodigoUsuario").SetAsInteger(con != nullptr ? con->CodigoUsuario() : 0);
  prm.ParamByName("DataHoraLcto").SetAsDateTime(pl::Now());
}

}  // namespace

void TmoxOCalculo::RatearAntesGravar(TDadosEvento& v) {
  TCalculoContainer& c = *FContainer;
  auto& partes = c.FRateioCalculado;
  const int inicio = c.IndiceEventoRateio(v.CodigoEvento);
  // An event without parts is left as it is.
  if (inicio < 0) return;
  // Only this procedure has its base spread again; parts of other events keep the base they
  // already had.
  const bool fgts = v.CodigoProced == 82;
  double somaValor = 0;
  double somaBase = 0;
  TDadosRateio* ultima = nullptr;
  for (std::size_t i = static_cast<std::size_t>(inicio); i < partes.size(); ++i) {
    TDadosRateio& p = *partes[i];
    if (p.CodigoEvento != v.CodigoEvento) break;
    TDadosRateioBase* base = nullptr;
    c.EncontrarRateioBase(v.CodigoEvento, p.CodigoCentroCusto, p.CodigoOutEmp, p.CodigoProfTipoAula, base, true);
    p.Valor = pl::TruncateValor(v.Valor * base->Percentual, 2);
    somaValor += p.Valor;
    if (fgts) {
      // The base is rounded where the value is truncated, so the closing difference can also be
      // negative: 100.00 over 1/6, 1/6 and 2/3 gives 16.67, 16.67 and 66.67, and the last part
      // drops to 66.66.
      p.Base = pl::RoundValor(v.Base * base->Percentual, 2);
      somaBase += p.Base;
    }
    ultima = &p;
  }
  if (ultima == nullptr) return;
  // The last part closes the event's value (and, for FGTS, its base).
  ultima->Valor += v.Valor - somaValor;
  if (fgts) ultima->Base += v.Base - somaBase;
}

// Must run for the contract before its events reach InserirEvento, which sets only the event code
// and the amounts and takes company, contract, period, user and moment from here.
void TmoxOCalculo::CarregarValorEvento() {
  const TCalculoContainer& c = *FContainer;
  SetarCabecalho(ParametrosEvento(*FParametros), c);
  pl::TParams& prof = ParametrosProf(*FParametros);
  prof.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prof.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prof.Items(2).SetAsInteger(c.FCodigoPerCalc);
}

// The same header for the parts; InserirRateio relies on it in the same way.
void TmoxOCalculo::CarregarValorRateio() { SetarCabecalho(ParametrosRateio(*FParametros), *FContainer); }

void TmoxOCalculo::InserirEvento(TDadosEvento& evento) {
  TCalculoContainer& c = *FContainer;
  if (!c.ValidaConfiguracaoEvento(evento)) {
    // Not queued: the run reports the event's invalid configuration.
    c.AvisosDosEventosConfiguracoesInvalidas();
    return;
  }
  // Reached only by an event that passed the configuration check, so a refused event changes no
  // instalment.
  AtualizarValorParcela(evento, pl::RoundValor(evento.Valor, 2), evento.TipoEvento);
  pl::TParams& prm = ParametrosEvento(*FParametros);
  prm.ParamByName("CodigoEvento").SetAsInteger(evento.CodigoEvento);
  // The base keeps nine decimal places, while reference and value are cut to two by rounding.
  prm.ParamByName("BaseEvento").SetAsFloat(pl::RoundValor(evento.Base, 9));
  prm.ParamByName("ReferEvento").SetAsFloat(pl::RoundValor(evento.Referencia, 2));
  prm.ParamByName("ValorEvento").SetAsFloat(pl::RoundValor(evento.Valor, 2));
  // Linha copies the values into a new row, so the shared list can be overwritten by the next
  // event.
  BlocosGravacao().CalculoEvento.AddValues(Linha(prm, kColunasCalculoEvento));
}

// The caller gives the sequence number; a part with an invalid configuration is not queued, and
// its number is not used here.
void TmoxOCalculo::InserirRateio(int seq, TDadosRateio& parte) {
  TCalculoContainer& c = *FContainer;
  if (!c.ValidaConfiguracaoEvento(parte)) {
    c.AvisosDosEventosConfiguracoesInvalidas();
    return;
  }
  pl::TParams& prm = ParametrosRateio(*FParametros);
  prm.ParamByName("CodigoEvento").SetAsInteger(parte.CodigoEvento);
  prm.ParamByName("BaseEvento").SetAsFloat(pl::RoundValor(parte.Base, 9));
  prm.ParamByName("ReferEvento").SetAsFloat(pl::RoundValor(parte.Referencia, 2));
  prm.ParamByName("ValorEvento").SetAsFloat(pl::RoundValor(parte.Valor, 2));
  prm.ParamByName("Seq").SetAsInteger(seq);
  auto& centro = prm.ParamByName("CodigoCentroCusto");
  // Zero means no code and is recorded as null. The explicit Clear is needed because the list is
  // reused: without it a part with no cost centre would carry that of the part before. The other
  // company and the class type below follow the same rule.
  if (parte.CodigoCentroCusto != 0)
    centro.SetAsLargeInt(static_cast<std::int64_t>(parte.CodigoCentroCusto));
  else
    centro.Clear();
  auto& outEmp = prm.ParamByName("CodigoOutEmp");
  if (parte.CodigoOutEmp != 0)
    outEmp.SetAsInteger(parte.CodigoOutEmp);
  else
    outEmp.Clear();
  auto& tipoAula = prm.ParamByName("CodigoProfTipoAula");
  if (parte.CodigoProfTipoAula != 0)
    tipoAula.SetAsInteger(parte.CodigoProfTipoAula);
  else
    tipoAula.Clear();
  BlocosGravacao().CalculoRateio.AddValues(Linha(prm, kColunasCalculoRateio));
}

// Parts left from an earlier calculation would be found again by their event code in
// RatearAntesGravar, so the calculated events and the lists they are apportioned by are emptied
// together.
void TmoxOCalculo::LimpaListaEventoRateio() {
  TCalculoContainer& c = *FContainer;
  c.FEventoCalculado.clear();
  c.FEventoCalculadoProf.clear();
  c.FRateioCalculado.clear();
  c.FRateioBase.clear();
  c.FRateioProf.clear();
}

void TmoxOCalculo::LimparListaRateioBase() {
  // Without FUtilFaixaRemun the bases stay, and later steps go on using them.
  if (FContainer->FUtilFaixaRemun) FContainer->FRateioBase.clear();
}
