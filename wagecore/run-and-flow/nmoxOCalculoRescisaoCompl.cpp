// Complementary termination: every event of the dismissed employee is
// calculated in full and, just before the net pay, loses what the employee's
// other termination records already paid; the FGTS of those records goes to
// the earlier-payment totals of the recording.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculoComplementarApoio.h"

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return Aberto(ds) && !ds->IsEmpty(); }

bool FgtsOuPis(int proced) { return proced == 82 || proced == 83; }

// Columns of the stored termination events (curRescisaoEvento).
constexpr int kReBase = 6, kReValor = 8, kReDataPgto = 10, kReDataResc = 14;
// Columns of their apportioned parts (FcurRescisaoRateio).
constexpr int kRrComplementar = 2, kRrEvento = 4, kRrCentroCusto = 6, kRrOutEmp = 7, kRrBase = 8, kRrValor = 10,
              kRrTipoAula = 11;

bool MesmoMes(pl::TDateTime a, pl::TDateTime b) {
  return a != 0 && b != 0 && pl::YearOf(a) == pl::YearOf(b) && pl::MonthOf(a) == pl::MonthOf(b);
}

// Another termination record of the employee, with the entered FGTS
// balance and the fine's rate it was calculated with.
struct TRegistro {
  int Complementar = 0;
  int TipoRescisao = 0;
  double SaldoFGTS = 0;
  double PercMultaFGTS = 0;
};

std::vector<TRegistro> OutrosRegistros(TCalculoContainer& c) {
  std::vector<TRegistro> r;
  auto& rc = c.curRescisaoCalcs;
  if (!Tem(rc)) return r;
  for (rc->First(); !rc->Eof(); rc->Next()) {
    if (Int(rc, 0) != c.FCodigoEmpresa || Int(rc, 1) != c.FCodigoFuncContr) continue;
    // The complement's own stored rows are never taken.
    if (Int(rc, 2) == c.FRescisaoComplementar) continue;
    r.push_back({Int(rc, 2), Int(rc, 3), Num(rc, 4), Num(rc, 5)});
  }
  return r;
}

// The termination kinds whose FGTS is sought under the equivalent structure.
bool TipoComEquivalencia(int tipo) { return tipo == 3 || tipo == 4 || tipo == 5; }

std::string EstruturaEquivalente(const std::string& e, int passo) {
  if (e == "98.01.01") return "98.01.10";
  if (e == "98.01.02") return "98.01.01";
  if (e == "98.01.03") return "98.01.12";
  if (e == "98.01.05") return "98.01.11";
  if (e == "98.01.06") return "98.01.14";
  if (e == "98.01.10") return "98.01.01";
  if (e == "98.01.14") return "98.01.06";
  if (e == "98.01.11") return "98.01.05";
  if (e == "98.01.04" || e == "98.01.17") return passo == 1 ? "98.01.13" : "98.01.15";
  return e;
}

// The walk of one call over the other records.
class TRescisaoCompl {
 public:
  explicit TRescisaoCompl(TCalculoContainer& c) : c_(c) {}

  // Positions the stored termination events on the record's row of the
  // lookup pair.
  bool EncontrarEventoRescisao(const TRegistro& r) {
    return EncontrarEventoRescisao(r, estrutBusca_, codigoBusca_);
  }
  bool EncontrarEventoRescisao(const TRegistro& r, const std::string& estrut, int codigo) {
    return Localizar(c_.curRescisaoEvento, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                                            pl::Variant(r.Complementar), pl::Variant(estrut), pl::Variant(codigo)});
  }

  void SetCodigosEquipalentes(const TDadosEvento& e, const TRegistro& r) {
    codigoBusca_ = e.CodigoEvento;
    estrutBusca_ = e.CodigoEstrut;
    if (e.CodigoProced != 82 || !TipoComEquivalencia(c_.FTipoRescisao) || r.TipoRescisao == 4) return;
    if (passo_ != 2 && EncontrarEventoRescisao(r)) return;
    const std::string mapeada = EstruturaEquivalente(e.CodigoEstrut, passo_);
    if (mapeada != e.CodigoEstrut) BuscarCodigoEquivalente(e, r, mapeada);
  }

  // The event of the mapped structure, when the register has one and the
  // record paid it; else the event's own pair.
  void BuscarCodigoEquivalente(const TDadosEvento& e, const TRegistro& r, const std::string& mapeada) {
    auto& estrut = c_.FCloneCurEventoEstrut;
    if (!Localizar(estrut, {pl::Variant(mapeada)})) return;
    const int codigo = Int(estrut, 1);
    if (!EncontrarEventoRescisao(r, mapeada, codigo)) return;
    codigoBusca_ = codigo;
    estrutBusca_ = mapeada;
  }

  bool Executar2x(const TDadosEvento& e) const {
    return (e.CodigoEstrut == "98.01.04" || e.CodigoEstrut == "98.01.17") && passo_ == 1;
  }

  // IRRF is taken only from records paid in the month of the payment (the
  // tax is due on what is paid in the month); INSS from records dated in
  // it, or in the month of the complement's own termination: amounts paid
  // later for the termination's month belong to that month's contribution
  // (Lei 8.212/1991 art. 28 I), whose INSS the record already withheld.
  bool MesPermite(int proced, pl::TDateTime dataPgtoResc, pl::TDateTime dataResc) const {
    if (proced == 81) return MesmoMes(dataPgtoResc, c_.FDataPgto);
    if (proced == 80) return MesmoMes(dataResc, c_.FDataPgto) || MesmoMes(dataResc, DataRescComplemento());
    return true;
  }

  // The termination date of the complement being calculated (0 unknown).
  pl::TDateTime DataRescComplemento() const {
    return Tem(c_.curRescisao) && c_.curRescisao->FieldCount() > 8 ? Data(c_.curRescisao, 8) : 0;
  }

  // A complement of other amounts (kind 4) has its fine on its own deposits
  // only (the entered balance stays out of its base): from the fine it
  // recalculates takes the part of a record's fine that was on deposits,
  // never the part on that record's entered balance.
  double MultaSobreDepositos(const TRegistro& r, double valorMulta) const {
    if (c_.FTipoRescisao != 4 || r.TipoRescisao == 4) return valorMulta;
    return std::max(0.0, valorMulta - pl::RoundValor(r.SaldoFGTS * r.PercMultaFGTS / 100, 2));
  }
  double BaseMultaSobreDepositos(const TRegistro& r, double baseMulta) const {
    if (c_.FTipoRescisao != 4 || r.TipoRescisao == 4) return baseMulta;
    return std::max(0.0, baseMulta - r.SaldoFGTS);
  }

  // INSS on the vacation of a difference or agreement complement: the
  // band of the vacation base left after event 950.
  void RecalcularINSSFerias(TDadosEvento& e) {
    TDadosEvento* ferias = nullptr;
    const double base950 = c_.GetEvento(950, ferias) ? ferias->Base : 0;
    e.Base = base950 - e.Base;
    auto& faixas = c_.FcurFaixaINSS;
    if (!Tem(faixas)) return;
    if (faixas->GetIndexFieldNames() != "CODIGOTABINSS;LIMITEDE") faixas->SetIndexFieldNames("CODIGOTABINSS;LIMITEDE");
    const int tabela = Int(c_.FcurTipoContrato, 10);
    if (!faixas->GotoKeyAproximado(pl::gkaMEIG, {pl::Variant(tabela), pl::Variant(e.Base)}) || faixas->Eof() ||
        faixas->FieldByName("CODIGOTABINSS")->AsInteger() != tabela)
      return;
    const double aliquota = faixas->FieldByName("ALIQUOTA")->AsFloat();
    const double ate = faixas->FieldByName("LIMITEATE")->AsFloat();
    const pl::TField* deduzir = faixas->FindField("DEDUZIR");
    e.Referencia = aliquota;
    if (e.Base > ate) e.Base = ate;
    e.Valor = pl::TruncateValor(e.Base * aliquota / 100, 2) - (deduzir && !deduzir->IsNull() ? deduzir->AsFloat() : 0);
  }

  void ReduzirEvento(TDadosEvento& e, const std::vector<TRegistro>& registros) {
    // Each event starts in the first pass: only 98.01.04 and 98.01.17 walk
    // the records a second time.
    passo_ = 1;
    const std::string& estrut = e.CodigoEstrut;
    if (c_.FTemFerias && estrut == "98.02.03" && (c_.FTipoRescisao == 3 || c_.FTipoRescisao == 5) &&
        !registros.empty())
      RecalcularINSSFerias(e);
    for (;;) {
      for (const TRegistro& r : registros) {
        SetCodigosEquipalentes(e, r);
        const bool achou = EncontrarEventoRescisao(r);
        const pl::TDateTime dataPgto = achou ? Data(c_.curRescisaoEvento, kReDataPgto) : 0;
        const pl::TDateTime dataResc = achou ? Data(c_.curRescisaoEvento, kReDataResc) : 0;
        if (achou && complementar::CodigoParticipa(e.CodigoEvento) && estrut != "01.01.16.02" &&
            estrut != "01.01.16.04" && MesPermite(e.CodigoProced, dataPgto, dataResc)) {
          const double valor = estrut == "98.01.07"
                                   ? MultaSobreDepositos(r, Num(c_.curRescisaoEvento, kReValor))
                                   : Num(c_.curRescisaoEvento, kReValor);
          const double base = estrut == "98.01.07"
                                  ? BaseMultaSobreDepositos(r, Num(c_.curRescisaoEvento, kReBase))
                                  : Num(c_.curRescisaoEvento, kReBase);
          if (estrut != "97.02.03" && estrut != "01.01.16.06" && estrut != "98.06.01" && estrut != "98.06.02" &&
              estrut != "98.06.03") {
            e.Valor -= valor;
            for (const auto& [tipoAula, entrada] : complementar::EntradasTipoAula(c_, codigoBusca_)) {
              if (!Localizar(c_.FcurRescisaoEventoProf,
                             {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                              pl::Variant(r.Complementar), pl::Variant(codigoBusca_), pl::Variant(tipoAula)}))
                continue;
              entrada->Valor -= Num(c_.FcurRescisaoEventoProf, 7);
              if (FgtsOuPis(e.CodigoProced)) entrada->Base -= Num(c_.FcurRescisaoEventoProf, 5);
            }
          }
          if (FgtsOuPis(e.CodigoProced)) e.Base -= base;
        }
        if (achou && e.CodigoProced == 82 &&
            (estrutBusca_ == "98.01.08" || estrutBusca_ == "98.01.09" || estrutBusca_ == "98.01.15" ||
             estrutBusca_ == "98.01.11")) {
          const double base = Num(c_.curRescisaoEvento, kReBase);
          if (estrutBusca_ == "98.01.08")
            baseMesAntNormal += base;
          else
            baseMesAnt13 += base;
          valorMesAnt += Num(c_.curRescisaoEvento, kReValor);
        }
        if (achou && e.CodigoProced == 43 && estrutBusca_ == "04.03.01.01")
          valor043_ = Num(c_.curRescisaoEvento, kReValor);
        if (e.CodigoEvento == 5043) e.Valor += valor043_;
      }
      if (!Executar2x(e)) break;
      passo_ = 2;
    }
  }

  // The apportioned parts lose what the same records apportioned.
  void ReduzirRateio(const std::vector<TRegistro>& registros) {
    auto& rr = c_.FcurRescisaoRateio;
    for (auto& parte : c_.FRateioCalculado) {
      TDadosRateio& a = *parte;
      if (!(a.CodigoEvento < 5001 || a.CodigoEvento == 5047) || complementar::EstruturaTrocoEstouro(a.CodigoEstrut))
        continue;
      const bool estrutConta = a.CodigoEstrut != "01.01.16.02" && a.CodigoEstrut != "01.01.16.04";
      for (const TRegistro& r : registros) {
        if (!estrutConta || !Tem(rr)) break;
        // The month tests look at the record's own dates.
        const bool temDatas = PosicionarRegistro(r);
        const pl::TDateTime dataPgto = temDatas ? Data(c_.curRescisaoEvento, kReDataPgto) : 0;
        const pl::TDateTime dataResc = temDatas ? Data(c_.curRescisaoEvento, kReDataResc) : 0;
        if (!MesPermite(a.CodigoProced, dataPgto, dataResc)) continue;
        if (!Localizar(*rr, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                             pl::Variant(r.Complementar), pl::Variant(a.CodigoEstrut), pl::Variant(a.CodigoEvento)}))
          continue;
        for (; !rr->Eof() && Int(rr, 0) == c_.FCodigoEmpresa && Int(rr, 1) == c_.FCodigoFuncContr &&
               Int(rr, kRrComplementar) == r.Complementar && Int(rr, kRrEvento) == a.CodigoEvento;
             rr->Next()) {
          if (Int(rr, kRrOutEmp) != a.CodigoOutEmp || Num(rr, kRrCentroCusto) != a.CodigoCentroCusto ||
              Int(rr, kRrTipoAula) != a.CodigoProfTipoAula)
            continue;
          if (a.CodigoEstrut != "97.02.03") a.Valor -= Num(rr, kRrValor);
          if (FgtsOuPis(a.CodigoProced)) a.Base -= Num(rr, kRrBase);
        }
      }
      if (a.Valor < 0) a.Valor = 0;
      // A part of an event that has nothing left to pay has nothing either.
      TDadosEvento* e = nullptr;
      if (c_.GetEvento(a.CodigoEvento, e) && e->Valor == 0) a.Valor = 0;
    }
  }

  double baseMesAntNormal = 0, baseMesAnt13 = 0, valorMesAnt = 0;

 private:
  // Any stored event of the record: its payment and termination dates.
  bool PosicionarRegistro(const TRegistro& r) {
    return Localizar(c_.curRescisaoEvento, {pl::Variant(c_.FCodigoEmpresa), pl::Variant(c_.FCodigoFuncContr),
                                            pl::Variant(r.Complementar)});
  }

  TCalculoContainer& c_;
  int passo_ = 1;
  int codigoBusca_ = 0;
  std::string estrutBusca_;
  double valor043_ = 0;  // remembered "04.03.01.01" of the records
};

}  // namespace

void TmoxOCalculo::CalcularRescisaoCompl() {
  TCalculoContainer& c = *FContainer;
  c.FGravarEv = false;
  complementar::TTotais totais = complementar::ZerarTotais(c);
  const std::vector<TRegistro> registros = OutrosRegistros(c);
  TRescisaoCompl rc(c);
  for (auto& item : c.FEventoCalculado) {
    TDadosEvento& e = *item;
    rc.ReduzirEvento(e, registros);
    complementar::AjustarValorEGravar(e);
    if (c.FTemFerias) {
      // Vacation INSS of the month (event 950; 0 when not calculated).
      TDadosEvento* ferias = nullptr;
      const bool tem950 = c.GetEvento(950, ferias);
      const double valor950 = tem950 ? ferias->Valor : 0;
      const double base950 = tem950 ? ferias->Base : 0;
      const std::string& estrut = e.CodigoEstrut;
      if (estrut == "98.03.02" || (estrut == "98.02.03" && valor950 > 0))
        complementar::Anular(e);
      else if (estrut == "98.02.03" && base950 == 0 && c.FTipoRescisao != 3 && c.FTipoRescisao != 5)
        complementar::Anular(e);
    }
    complementar::Acumular(c, e, totais);
  }
  rc.ReduzirRateio(registros);
  FBaseMesAntNormal += rc.baseMesAntNormal;
  FBaseMesAnt13 += rc.baseMesAnt13;
  FValorMesAnt += rc.valorMesAnt;
}

void TmoxOCalculo::CalcularRescisaoIntermitente() {
  FContainer->FGravarEv = true;
  ProcessarIntegracaoIntermitente();
}
