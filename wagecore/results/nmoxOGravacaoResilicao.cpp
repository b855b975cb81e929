/*
 * Writes one resilição to the database in the order GravarResilicao sets. It first computes the
 * remuneration of each class type and updates its item. One walk over the calculated events then
 * queues their rows in insert blocks and gathers the IRRF and debit totals and the alimony and
 * health-plan flags. The blocks are flushed after that walk, and the totals and flags go to the
 * callbacks of the support structure, which must be set beforehand. The apportioned parts come
 * last, inserted one by one.
 */
#include "wagecore/results/nmoxOGravacaoResilicao.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"
#include "wagecore/results/nmoxOGravacaoRescisaoMemoria.h"
#include "wagecore/results/nmoxOGravacaoRescisaoRemun.h"

namespace {

// The order must match the values given to AddValues in GravarResilicao, since they are paired by
// position.
const char* const kColunasResilicaoEvento =
    "CodigoEmpresa, CodigoFuncContr, Seq, CodigoEvento, BaseEvento, ReferEvento, ValorEvento, OrigemDado, "
    "CODIGOUSUARIO, DATAHORALCTO";

// Reports an unset callback by name through NaoDisponivel before it would be called; the reference
// returned is the caller's own function, not a copy.
template <class F>
const F& Passo(const F& f, const char* nome) {
  if (!f) NaoDisponivel((std::string("TmoxOCalculo.") + nome).c_str());
  return f;
}

bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

// A missing, closed or empty dataset, the end of the rows, an index past the last column and a
// NULL value all come back as nullptr, so callers need one test.
const pl::TField* Campo(const pl::TnClientDataSet* ds, int i) {
  if (!Aberto(ds) || ds->Eof() || i >= ds->FieldCount()) return nullptr;
  const pl::TField* f = ds->Fields(i);
  return f->IsNull() ? nullptr : f;
}

pl::Variant NuloSeZero(double v) { return v == 0 ? pl::Variant::Null() : pl::Variant(static_cast<long long>(v)); }

}  // namespace

TnBlocosResilicao::TnBlocosResilicao(pl::TTipoCon tipoCon)
    : ResilicaoEvento("RESILICAOEVENTO", kColunasResilicaoEvento, tipoCon),
      EventoTipoAulaResilicao("CALCULOPROF", ColunasEventoTipoAula(TnBlocoTipoAula::Resilicao), tipoCon) {}

void TnBlocosResilicao::Limpar() {
  ResilicaoEvento.LimparValues();
  EventoTipoAulaResilicao.LimparValues();
}

// Besides returning the base it overwrites FAvosFerias when the vacation rule applies, so the last
// such event leaves its days there. With reference 18 and a monthly workload of 220, 18 * 365 /
// 220 = 29.86 gives 30 days.
double BaseEventoRescisao(TCalculoContainer& c, const TDadosEvento& evento) {
  static const char* const estruturas[] = {"03.01.01.01", "03.01.02.01", "05.10.01.01",
                                           "05.10.02.01", "05.11.01.01", "05.11.02.01"};
  const pl::TField* f = Campo(c.FcurTipoContrato.get(), 12);
  bool ferias = false;
  for (const char* e : estruturas) ferias = ferias || evento.CodigoEstrut == e;
  if (f == nullptr || pl::Trim(f->AsString()) != "1" || !ferias) return pl::RoundValor(evento.Base, 9);
  const double carga = c.FPreCalculo ? c.FPreCalculo->FCargaHoraMensal : 0;
  const int dias = static_cast<int>(pl::Round(pl::Dividir(evento.Referencia * 365, carga)));
  c.FAvosFerias = dias;
  return dias;
}

// For the vacation structure the flag turns on at the first positive value and stays on. Events
// before that add nothing, not even their base; later ones add base and value even when the value
// is zero.
void AcumularIRRFRescisao(const TDadosEvento& evento, TDadoIRRF& irrf,
                          const std::function<void(TDadosEvento&, TDadoIRRF&)>& acumularIRRF) {
  if (evento.CodigoEstrut == "98.03.05") {
    irrf.AInsIRRFFerias = irrf.AInsIRRFFerias || evento.Valor > 0;
    if (irrf.AInsIRRFFerias) {
      irrf.ABaseIRRFFerias += evento.Base;
      irrf.AValorIRRFFerias += evento.Valor;
    }
    return;
  }
  Passo(acumularIRRF, "AcumularIRRF")(const_cast<TDadosEvento&>(evento), irrf);
}

void GravarIRRFRescisao(const TDadoIRRF& irrf, int origem,
                        const std::function<void(double, double, int, int)>& gravarIRRF) {
  struct TMembro {
    bool ins;
    double base, valor;
    int tipo;
  };
  const TMembro membros[] = {{irrf.AInsIRRFNorm, irrf.ABaseIRRFNormal, irrf.AValorIRRFNormal, 1},
                             {irrf.AInsIRRFFerias, irrf.ABaseIRRFFerias, irrf.AValorIRRFFerias, 2},
                             {irrf.AInsIRRF13, irrf.ABaseIRRF13, irrf.AValorIRRF13, 3},
                             {irrf.AInsIRRFFerResc, irrf.ABaseIRRFFerResc, irrf.AValorIRRFFerResc, 2},
                             {irrf.AInsIRRFLucro, irrf.ABaseIRRFLucro, irrf.AValorIRRFLucro, 4},
                             {irrf.AInsIRRFPLR, irrf.ABaseIRRFPLR, irrf.AValorIRRFPLR, 6}};
  // The flag decides, not the amount, so a flagged member with zeros is still sent. The two
  // members of type 2 make separate calls and are not summed.
  for (const TMembro& m : membros)
    if (m.ins) Passo(gravarIRRF, "GravarIRRF")(m.base, m.valor, m.tipo, origem);
}

// The cursor is shared by the class types, so each call rewinds it and filters in memory. With
// 3000 integral, 500 proportional, a 31-day month and 6 days to pay, the result is 3000 + 500 / 25
// * 30 = 3600.
double CalcularRemunResilicao(pl::TnClientDataSet* remun, int codigoProfTipoAula, int diasPagar,
                              bool admitidoNoMesDemissao, double salario, pl::TnDMMemoriaCalculo* mem) {
  double integral = 0, proporcional = 0;
  int diasMes = 0;
  std::vector<TnEventoRemunRescisao> linhas;
  if (Aberto(remun)) {
    remun->First();
    // Taken from the first row before the class-type filter, so a type without rows still gets the
    // month's length.
    diasMes = remun->FieldByName("DIASMES")->AsInteger();
    for (; !remun->Eof(); remun->Next()) {
      if (remun->FieldByName("CODIGOPROFTIPOAULA")->AsInteger() != codigoProfTipoAula) continue;
      const int tipo = remun->FieldByName("REMUNRESCISAO")->AsInteger();
      const double valor = remun->FieldByName("VALOREVENTO")->AsFloat();
      if (tipo == 2) integral += valor;
      if (tipo == 1) proporcional += valor;
      if (mem != nullptr && (tipo == 1 || tipo == 2))
        linhas.push_back({remun->FieldByName("CODIGOEVENTO")->AsInteger(), remun->FieldByName("DESCREVENTO")->AsString(),
                          tipo, valor});
    }
  }
  if (mem != nullptr) MemoriaRemuneracaoRescisao(*mem, linhas, diasMes - diasPagar);
  // Tested after the memory lines are written, so they appear even when the salary replaces the
  // computed value.
  if (admitidoNoMesDemissao) return salario;
  return RemuneracaoRescisao(integral, proporcional, diasMes - diasPagar);
}

void GravarResilicao(TCalculoContainer& c, TnBlocosResilicao& resil, TnBlocosGravacao& blocos,
                     TnApoioGravacaoResilicao& apoio, pl::TnDMConexao* con) {
  if (!c.FCalculoComProcessos) return;
  pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  // The resolved connection serves to pick the SQL dialect; the statements below receive `con` as
  // it came, null included.
  const pl::TTipoCon tipoCon = conexao != nullptr ? conexao->PegarTipoCon() : pl::TTipoCon::FireBird;
  TDadoIRRF irrf{};
  TDadoDebitoFolha debito{};
  const int seq = c.FRescisaoComplementar;
  try {
    // Remuneration of each class type, into its own item.
    std::unique_ptr<pl::TnClientDataSet> remun =
        pl::ExecutarSQL(SQLRemunResilicao(tipoCon),
                        pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr,
                                     pl::Variant::FromDate(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1))}),
                        true, false, -1, "RemunRescisao", con);
    const pl::TField* adm = Campo(c.FcurFuncionario.get(), 4);
    const pl::TField* sal = c.FcurFuncSalario ? c.FcurFuncSalario->FindField("VALORSAL") : nullptr;
    // Comparing the starts of the months makes the year count too, so the same month of another
    // year does not match.
    const bool admitidoNoMes =
        adm != nullptr && pl::StartOfTheMonth(c.FDataDemFunc) == pl::StartOfTheMonth(adm->AsDateTime());
    const pl::TField* diasPagar = Campo(c.curRescisao.get(), 3);
    for (const auto& [tipoAula, contrato] : c.FContratosTipoAula) {
      const double r = CalcularRemunResilicao(remun.get(), tipoAula, diasPagar ? diasPagar->AsInteger() : 0,
                                              admitidoNoMes, sal != nullptr && !sal->IsNull() ? sal->AsFloat() : 0,
                                              c.FUtilMemCalc ? pl::MemCalc() : nullptr);
      pl::ExecutarSQLDireto("ResilicaoItemUpd",
                            pl::Variant({pl::RoundValor(r, 2), c.FCodigoEmpresa, c.FCodigoFuncContr, seq, tipoAula,
                                         pl::Variant::FromDate(pl::DateOf(contrato->DataInicial))}),
                            con);
    }

    const pl::Variant usuario(apoio.CodigoUsuario);
    const pl::Variant agora = pl::Variant::FromDate(apoio.DataHora);
    for (auto& ptr : c.FEventoCalculado) {
      TDadosEvento& ev = *ptr;
      // An event failing either flag leaves no row and also stays out of the flags, the IRRF and
      // the debit.
      if (!ev.Gravar || !ev.GravarEvento) continue;
      GravarEventoTipoAula(c, resil.EventoTipoAulaResilicao, ev.CodigoEvento, con);
      resil.ResilicaoEvento.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, seq, ev.CodigoEvento,
                                       BaseEventoRescisao(c, ev), pl::RoundValor(ev.Referencia, 2),
                                       pl::RoundValor(ev.Valor, 2), pl::Variant::Null(), usuario, agora});
      // Each assignment replaces the flag, so the last event of the procedure decides; without one
      // the caller's value stays.
      if (ev.CodigoProced == 55) apoio.InsPensaoJud = ev.Valor != 0;
      if (ev.CodigoProced == 68) apoio.InsPlanoSaude = ev.Valor != 0;
      if (ev.CodigoProced == 81) AcumularIRRFRescisao(ev, irrf, apoio.AcumularIRRF);
      Passo(apoio.AcumularDebitoFolha, "AcumularDebitoFolha")(ev, debito);
    }
    GravarBlocoCommandInsert(resil.ResilicaoEvento, con);
    GravarBlocoCommandInsert(resil.EventoTipoAulaResilicao, con);
    GravarBlocoCommandInsert(blocos.MemoriaCalculo, con);

    Passo(apoio.GravarPensaoJud, "GravarPensaoJud")(apoio.InsPensaoJud);
    // This callback gets the negated flag, the reverse of the alimony call above: true means the
    // health-plan flag is off.
    Passo(apoio.GravarPlanoSaude, "GravarPlanoSaude")(!apoio.InsPlanoSaude);
    debito.TipoMovimento = 15;
    debito.DataPgto = c.FDataPgto;
    Passo(apoio.GravarDebitoFolha, "GravarDebitoFolha")(debito);
    GravarIRRFRescisao(irrf, 15, apoio.GravarIRRF);

    int seqRateio = 0, eventoAnterior = 0;
    for (const auto& r : c.FRateioCalculado) {
      if (!r->GetGravar() || !r->GetGravarEvento()) continue;
      // The next sequence depends on the previous part's event, so the order of FRateioCalculado
      // affects the numbers stored.
      seqRateio = ProximaSeqRateio(seqRateio, eventoAnterior, r->CodigoEvento);
      eventoAnterior = r->CodigoEvento;
      pl::ExecutarSQLDireto(
          "ResilicaoRateioIns",
          pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, r->CodigoEvento, pl::RoundValor(r->Base, 9),
                       pl::RoundValor(r->Referencia, 2), pl::RoundValor(r->Valor, 2), 1, seq, seqRateio,
                       NuloSeZero(r->CodigoCentroCusto), NuloSeZero(r->CodigoOutEmp),
                       NuloSeZero(r->CodigoProfTipoAula)}),
          con);
    }
  } catch (const std::exception& e) {
    // Both queues are emptied so that rows of the failed recording cannot go out with a later
    // flush.
    resil.Limpar();
    blocos.Limpar();
    throw pl::Exception(std::string("Inserção dados resilição erro: \r\n") + e.what());
  }
  // Outside the try, so its errors carry no prefix and leave the queues alone; unlike the Passo
  // steps it may be unset.
  if (apoio.VerificaEventoLancadoNaoCalc) apoio.VerificaEventoLancadoNaoCalc();
}
