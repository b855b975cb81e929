#include "staffdesk/payslipcost/payslip/nMoxOControleHolerite.h"

#include "platform/brand/UtilEventos.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/salarypayment/MascaraTexto.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagecore/services/hoursdays/HorasParaDia.h"

namespace {

using pl::Variant;

// Lifts a range opened here, also when an error leaves the step.
class TRange {
 public:
  explicit TRange(pl::TnClientDataSet* ds) : ds_(ds) {}
  ~TRange() {
    if (ds_) ds_->CancelRange();
  }
  TRange(const TRange&) = delete;
  TRange& operator=(const TRange&) = delete;

 private:
  pl::TnClientDataSet* ds_;
};

class TCursor {
 public:
  explicit TCursor(pl::TnClientDataSet& ds) : ds_(ds), marca_(ds.GetBookmark()) {}
  ~TCursor() {
    if (marca_.Valid() && ds_.BookmarkValid(marca_)) ds_.GotoBookmark(marca_);
  }
  TCursor(const TCursor&) = delete;
  TCursor& operator=(const TCursor&) = delete;

 private:
  pl::TnClientDataSet& ds_;
  pl::TBookmark marca_;
};

void Texto(pl::TnClientDataSet& ds, const char* campo, const std::string& v) {
  if (pl::TField* f = ds.FindField(campo)) f->SetAsString(v);
}

std::vector<Variant> ChaveFuncionario(const TnMoxHoleriteFuncionario& f) {
  return {Variant(f.CodigoPerCalculo), Variant(f.CodigoEmpresa), Variant(f.CodigoEstab), Variant(f.CodigoFuncContr)};
}

}  // namespace

// --- base -------------------------------------------------------------------------------

void TnMoxOControleBaseHolerite::RangeFuncionario(pl::TnClientDataSet& ds) const {
  const std::vector<Variant> k = ChaveFuncionario(*FFuncAtual);
  ds.SetRange(k, k);
  ds.First();
}

void TnMoxOControleBaseHolerite::RangeFuncionarioTomador(pl::TnClientDataSet& ds) const {
  std::vector<Variant> k = ChaveFuncionario(*FFuncAtual);
  k.emplace_back(FTomatorAtual->Codigo);
  ds.SetRange(k, k);
  ds.First();
}

// --- totals -------------------------------------------------------------------------------

TnMoxOControleTotalizadoresHolerite::TnMoxOControleTotalizadoresHolerite()
    : FTotalFuncionario(std::make_unique<TnMoxTotaisFolhaFuncionarioHolerite>()) {}
TnMoxOControleTotalizadoresHolerite::~TnMoxOControleTotalizadoresHolerite() = default;

void TnMoxOControleTotalizadoresHolerite::CarregarTotalizadores() {
  for (const auto& f : *FFuncionarios) {
    FFuncAtual = f.get();
    FTomatorAtual = nullptr;
    const bool tomador = !f->ListaTomadores().empty() && FParametros->QuebraRateio();
    FcdsEventosTotalizadores = tomador ? FcdsEventosTotalizadoresCalculoRateio : FcdsEventosTotalizadoresCalculoEvento;
    if (tomador) {
      for (const auto& t : f->ListaTomadores()) {
        FTomatorAtual = t.get();
        RangeFuncionarioTomador(*FcdsCabecalhoFuncionario);
        PassoFolhas(true);
      }
    } else {
      RangeFuncionario(*FcdsCabecalhoFuncionario);
      PassoFolhas(false);
    }
  }
  FFuncAtual = nullptr;
  FTomatorAtual = nullptr;
}

void TnMoxOControleTotalizadoresHolerite::PassoFolhas(bool ATomador) {
  TRange rCabecalho(FcdsCabecalhoFuncionario);
  TRange rTotalizadores(FcdsEventosTotalizadores);
  pl::TnClientDataSet& cab = *FcdsCabecalhoFuncionario;
  pl::TnClientDataSet& tot = *FcdsEventosTotalizadores;
  tot.CancelRange();
  if (tot.IsEmpty()) return;
  const pl::TField* numeroFolha = cab.FieldByName("NUMEROFOLHA");
  FUiltimaFolhaFuncionario = 0;
  for (cab.First(); !cab.Eof(); cab.Next())
    FUiltimaFolhaFuncionario = std::max(FUiltimaFolhaFuncionario, numeroFolha->AsInteger());
  const TnMoxHoleriteFuncionario& f = *FFuncAtual;
  for (cab.First(); !cab.Eof(); cab.Next()) {
    FNumeroFolha = numeroFolha->AsInteger();
    if (ATomador)
      RangeFuncionarioTomador(tot);
    else
      RangeFuncionario(tot);
    if (ATomador && (tot.IsEmpty() || tot.FieldByName("CODIGOOUTEMP")->AsInteger() != FTomatorAtual->Codigo)) {
      tot.CancelRange();
      continue;
    }
    pl::TnClientDataSet& t = *FcdsTotalizadores;
    t.Append();
    t.FieldByName("CODIGOPERCALCULO")->SetAsInteger(f.CodigoPerCalculo);
    t.FieldByName("CODIGOEMPRESA")->SetAsInteger(f.CodigoEmpresa);
    t.FieldByName("CODIGOESTAB")->SetAsInteger(f.CodigoEstab);
    t.FieldByName("CODIGOFUNCCONTR")->SetAsInteger(f.CodigoFuncContr);
    Texto(t, "NOMEEMPRESA", f.NomeEmpresa);
    Texto(t, "NOMEFUNC", f.NomeFunc);
    Texto(t, "NOMEESTAB", f.NomeEstab);
    Texto(t, "CHAPEIRA", f.Chapeira);
    Texto(t, "CLASSIFORGAN", f.ClassificacaoOrganograma);
    t.FieldByName("NUMEROFOLHA")->SetAsInteger(FNumeroFolha);
    t.FieldByName("MENSAGEM")->SetAsString("Continua...");
    t.FieldByName("CODIGOOUTEMP")->SetAsInteger(ATomador ? FTomatorAtual->Codigo : f.CodigoOutEmp);
    Texto(t, "NOMEOUTEMP", ATomador ? FTomatorAtual->Nome : f.NomeOutEmp);
    if (FNumeroFolha == FUiltimaFolhaFuncionario) {
      CalcularTotais();
      GravarTotais();
      MontarMensagem();
    }
    t.Post();
    tot.CancelRange();
  }
}

void TnMoxOControleTotalizadoresHolerite::CalcularTotais() {
  pl::TnClientDataSet& tot = *FcdsEventosTotalizadores;
  FTotalFuncionario->ZerarValores();
  TmoxOTotalizadorImpostosHolerite z;
  z.ZerarTotalizadores();
  tot.First();
  z.CodigoTipoCalculo = tot.FieldByName("CODIGOTIPOCALC")->AsInteger();
  const int contrato = tot.FieldByName("CODIGOFUNCCONTR")->AsInteger();
  pl::TnClientDataSet& ferias =
      FeriasEvDcto(tot.FieldByName("CODIGOEMPRESA")->AsInteger(), tot.FieldByName("CODIGOPERCALCULO")->AsInteger());
  const bool temFerias = ferias.FindKey({Variant(contrato)});
  const pl::TField* estrut = tot.FieldByName("CODIGOESTRUT");
  const pl::TField* evento = tot.FieldByName("CODIGOEVENTO");
  const pl::TField* base = tot.FieldByName("BASEEVENTO");
  const pl::TField* baseDiss = tot.FindField("BASEEVENTODISSIDIO");
  const pl::TField* refer = tot.FieldByName("REFEREVENTO");
  const pl::TField* valor = tot.FieldByName("VALOREVENTO");
  const pl::TField* valorDiss = tot.FindField("VALOREVENTODISSIDIO");
  const pl::TField* fgts = tot.FindField("VALORFGTS");
  const bool impFerias = FParametros->ImprFerias();
  for (; !tot.Eof(); tot.Next()) {
    z.CodigoEstrutura = estrut->AsString();
    z.CodigoEvento = evento->AsInteger();
    z.BaseEvento = base->AsFloat();
    z.BaseEventoDissidio = baseDiss ? baseDiss->AsFloat() : 0;
    z.ReferenciaEvento = refer->AsFloat();
    z.ValorEvento = valor->AsFloat();
    z.ValorEventoDissidio = valorDiss ? valorDiss->AsFloat() : 0;
    z.ImpFerias = impFerias;
    z.EncontrouFeriasevtDCTO = temFerias && ferias.FindKey({Variant(contrato), Variant(z.CodigoEvento)});
    if (fgts && fgts->AsFloat() > z.FGTSMes) z.FGTSMes = fgts->AsFloat();
    z.SomarTotalizadores();
  }
  z.SomarValorIRRFSimplificado();
  TnMoxTotaisFolhaFuncionarioHolerite& r = *FTotalFuncionario;
  r.SalContINSS = z.SalContINSS();
  r.BaseCalculoFGTS = z.BaseCalculoFGTS();
  r.BaseCalculoIRRF = z.BaseCalculoIRRF();
  r.Faixa = z.Faixa();
  r.DEP = z.DEP();
  r.BaseSalario = z.BaseSalario();
  r.FGTSMes = z.FGTSMes;
  r.ValorIRRFSimpNo = z.ValorIRRFSimpNo;
  r.ValorIRRFSimp13 = z.ValorIRRFSimp13;
  r.TotalProventos = z.ValorProventos() + z.ValorVantagens();
  r.TotalDescontos = z.ValorDesconto();
  r.TotalLiquido = z.ValorLiquido();
  r.ValorIRRFSimplificado = pl::ValidarValorNegativo(z.ValorIRRFSimplificado);
  tot.First();
}

pl::TnClientDataSet& TnMoxOControleTotalizadoresHolerite::FeriasEvDcto(int AEmpresa, int APeriodo) {
  if (!cFeriasEvDcto || AEmpresa != FFeriasEmpresa || APeriodo != FFeriasPeriodo) {
    cFeriasEvDcto = pl::ExecutarSQL("FeriasEvDcto01", pl::VarArrayOf({Variant(AEmpresa), Variant(APeriodo)}));
    cFeriasEvDcto->SetIndexFieldNames("CODIGOFUNCCONTR;CODIGOEVENTO");
    FFeriasEmpresa = AEmpresa;
    FFeriasPeriodo = APeriodo;
  }
  return *cFeriasEvDcto;
}

pl::TnClientDataSet& TnMoxOControleTotalizadoresHolerite::ParcelasVale(int AEmpresa, pl::TDateTime ACompet) {
  if (!cParcelasVale || AEmpresa != FValeEmpresa || ACompet != FValeCompet) {
    cParcelasVale = pl::ExecutarSQL("Vale02", pl::VarArrayOf({Variant(AEmpresa), Variant::FromDate(ACompet)}));
    // Equal contracts keep the query's order: the first row is the first instalment.
    cParcelasVale->SetIndexFieldNames("CODIGOFUNCCONTR");
    FValeEmpresa = AEmpresa;
    FValeCompet = ACompet;
  }
  return *cParcelasVale;
}

std::string TnMoxOControleTotalizadoresHolerite::Valor(double AValor) const {
  // Converted amounts print to the cent.
  return pl::FloatToStr(pl::RoundValor(pl::Dividir(AValor, FValorCotacao), 2));
}

std::string TnMoxOControleTotalizadoresHolerite::TextoSalarioBase() const {
  const pl::TnClientDataSet& cab = *FcdsCabecalhoFuncionario;
  const pl::TField* forma = cab.FindField("FORMACALCULO");
  if (forma && forma->AsInteger() == 2) {
    if (FParametros->DetalharSalBaseProf() == ndsSim) return "Vide Vlr. Aula";
    if (FParametros->DetalharSalBaseProf() == ndsMensalSalBase) return Valor(FTotalFuncionario->BaseSalario);
  }
  return Valor(cab.FieldByName("VALORSAL")->AsFloat());
}

void TnMoxOControleTotalizadoresHolerite::GravarTotais() {
  pl::TnClientDataSet& t = *FcdsTotalizadores;
  const TnMoxTotaisFolhaFuncionarioHolerite& r = *FTotalFuncionario;
  t.FieldByName("TOTALPROVENTOS")->SetAsFloat(pl::Dividir(r.TotalProventos, FValorCotacao));
  t.FieldByName("TOTALDESCONTOS")->SetAsFloat(pl::Dividir(r.TotalDescontos, FValorCotacao));
  Texto(t, "TOTALLIQUIDO", Valor(r.TotalLiquido));
  Texto(t, "SALCONTINSS", Valor(r.SalContINSS));
  Texto(t, "BASECALCULOFGTS", Valor(r.BaseCalculoFGTS));
  Texto(t, "FGTSMES", Valor(r.FGTSMes));
  Texto(t, "SALARIOBASE", TextoSalarioBase());
  const double baseIRRF = pl::Dividir(r.BaseCalculoIRRF - r.ValorIRRFSimplificado, FValorCotacao);
  Texto(t, "BASECALCULOIRRF", pl::FloatToStr(baseIRRF < 0 ? 0 : pl::RoundValor(baseIRRF, 2)));
  Texto(t, "FAIXA", pl::FloatToStr(r.Faixa));
  Texto(t, "DEP", pl::FormatFloat("00", r.DEP));
  const int tipo = FcdsEventosTotalizadores->FieldByName("CODIGOTIPOCALC")->AsInteger();
  const bool simplificada =
      (r.ValorIRRFSimpNo > 0 && (tipo == 1 || tipo == 7 || tipo == 8 || tipo == 15 || tipo == 80)) ||
      (r.ValorIRRFSimp13 > 0 && (tipo == 21 || tipo == 23));
  Texto(t, "LABELBASEIRRF", simplificada ? "Base IRRF C/Ded Simp" : "Base Cálculo IRRF");
}

void TnMoxOControleTotalizadoresHolerite::MontarMensagem() {
  const pl::TnClientDataSet& cab = *FcdsCabecalhoFuncionario;
  const TnMoxHoleriteFuncionario& f = *FFuncAtual;
  std::string m = pl::Trim(FParametros->Mensagem());
  if (m.empty()) m = "\r";
  if (cab.FieldByName("MODOPGTO")->AsInteger() == 3) {
    const std::string digAg = pl::Trim(cab.FieldByName("DIGITOAGENCIA")->AsString());
    const std::string digCc = pl::Trim(cab.FieldByName("DIGITOCONTA")->AsString());
    m += "Banco: " + pl::FormatFloat("000", cab.FieldByName("CODIGOBANCO")->AsInteger()) + " " +
         cab.FieldByName("NOMEBANCO")->AsString() + " - " + "Agência: " + cab.FieldByName("NUMEROAGENCIA")->AsString() +
         (digAg.empty() ? "" : "-" + digAg) + " Conta: " + cab.FieldByName("NUMEROCONTA")->AsString() +
         (digCc.empty() ? "" : "-" + digCc) + "\r";
  }
  if (FParametros->ImpTomador()) {
    if (FTomatorAtual) {
      for (const auto& t : f.ListaTomadores()) m += t->Nome + "\r";
    } else if (FcdsEventosTotalizadoresCalculoRateio && !FcdsEventosTotalizadoresCalculoRateio->IsEmpty()) {
      pl::TnClientDataSet& r = *FcdsEventosTotalizadoresCalculoRateio;
      TCursor cursor(r);
      TRange range(&r);
      RangeFuncionario(r);
      int ultimo = -1;
      bool algum = false;
      const pl::TField* codigo = r.FieldByName("CODIGOOUTEMP");
      const pl::TField* nome = r.FieldByName("NOMEOUTEMP");
      for (; !r.Eof(); r.Next()) {
        if (algum && codigo->AsInteger() == ultimo) continue;
        if (pl::Trim(nome->AsString()).empty()) continue;
        m += nome->AsString() + "\r";
        ultimo = codigo->AsInteger();
        algum = true;
      }
    }
  }
  const int tipo = cab.FieldByName("CODIGOTIPOCALC")->AsInteger();
  const pl::TDateTime compet = cab.FieldByName("COMPET")->AsDateTime();
  if (FParametros->ExibirFelicitacao() && tipo == 1 && !cab.FieldByName("DATANASC")->IsNull()) {
    const pl::TDateTime nasc = cab.FieldByName("DATANASC")->AsDateTime();
    if (pl::MonthOf(nasc) == pl::MonthOf(compet + 32))
      m += "Parabéns ! Feliz Aniversário " + pl::FormatDateTime("dd/mm", nasc) + "\r";
  }
  if (tipo == 1) {
    double parcela = 0, descontado = 0;
    try {
      pl::TnClientDataSet& v = ParcelasVale(f.CodigoEmpresa, compet);
      if (v.FindKey({Variant(f.CodigoFuncContr)})) parcela = v.FieldByName("VALORPARCELA")->AsFloat();
    } catch (const std::exception&) {
      throw pl::Exception("Falha ao buscar valor da parcela do Vale.");
    }
    try {
      pl::TnClientDataSet& tot = *FcdsEventosTotalizadores;
      TCursor cursor(tot);
      const pl::TField* e = tot.FieldByName("CODIGOEMPRESA");
      const pl::TField* c = tot.FieldByName("CODIGOFUNCCONTR");
      const pl::TField* cp = tot.FieldByName("COMPET");
      const pl::TField* es = tot.FieldByName("CODIGOESTRUT");
      const pl::TField* vl = tot.FieldByName("VALOREVENTO");
      for (tot.First(); !tot.Eof(); tot.Next())
        if (e->AsInteger() == f.CodigoEmpresa && c->AsInteger() == f.CodigoFuncContr && cp->AsDateTime() == compet &&
            es->AsString() == "97.05.03")
          descontado = vl->AsFloat();
    } catch (const std::exception&) {
      throw pl::Exception("Falha ao buscar valor do evento: Empréstimo Crédito do Trabalhador - Férias.");
    }
    if (parcela > descontado && parcela != 0 && descontado != 0)
      m += "Parcela Consignado quitado parcial, entre em contato com entidade financeira.";
  }
  FcdsTotalizadores->FieldByName("MENSAGEM")->SetAsString(m);
}

// --- references -----------------------------------------------------------------------

TnMoxOControleReferenciasHolerite::TnMoxOControleReferenciasHolerite() = default;
TnMoxOControleReferenciasHolerite::~TnMoxOControleReferenciasHolerite() = default;

void TnMoxOControleReferenciasHolerite::AjustarDescricaoReferencias() {
  struct TLiberar {
    TnMoxOControleReferenciasHolerite& c;
    ~TLiberar() {
      c.FHorasParaDia.reset();
      c.FMascEvento.reset();
    }
  } liberar{*this};
  pl::TnClientDataSet& ev = *FcdsItensEventos;
  FMascEvento = std::make_unique<TmoxOMascEvento>();
  const pl::TDateTime dataFinal = ev.IsEmpty() ? 0 : ev.FieldByName("DATAFINALFOLHA")->AsDateTime();
  FHorasParaDia = std::make_unique<TnHorasParaDia>(
      pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(FParamCodigoGrupoProc), 0), FParamCodigoEmpresa, true),
      FParamCodigoFuncContr, dataFinal, FMascEvento.get());
  pl::TField* refer = ev.FieldByName("REFEREVENTO");
  const pl::TField* codigo = ev.FieldByName("CODIGOEVENTO");
  for (ev.First(); !ev.Eof(); ev.Next()) {
    const std::string r = refer->AsString();
    if (r.find('%') != std::string::npos || r == "Vlr fixo" || r.find("Dia") != std::string::npos) continue;
    const std::string t = pl::Trim(r);
    if (!t.empty() && pl::StrToIntDef(pl::LimparStrToInteger(r, "0"), -1) == 0) {
      ev.Edit();
      refer->Clear();
      ev.Post();
    } else if (!t.empty() && !pl::Trim(codigo->AsString()).empty()) {
      const std::string novo = FormatarReferencia();
      if (novo != r) {
        ev.Edit();
        refer->SetAsString(novo);
        ev.Post();
      }
    }
  }
}

std::string TnMoxOControleReferenciasHolerite::FormatarReferencia() {
  pl::TnClientDataSet& ev = *FcdsItensEventos;
  const int empresa = ev.FieldByName("CODIGOEMPRESA")->AsInteger();
  const int contrato = ev.FieldByName("CODIGOFUNCCONTR")->AsInteger();
  const int periodo = ev.FieldByName("CODIGOPERCALCULO")->AsInteger();
  const int evento = ev.FieldByName("CODIGOEVENTO")->AsInteger();
  const std::string estrutura = ev.FieldByName("CODIGOESTRUT")->AsString();
  const std::string texto = ev.FieldByName("REFEREVENTO")->AsString();
  const double referencia = pl::StrToFloatDef(pl::Trim(texto), 0);
  const bool professor =
      FDetalharProfessor != TnNaoDetalhar && FcdsFuncContratoProf &&
      FcdsFuncContratoProf->FindKey({Variant(periodo), Variant(empresa), Variant(contrato),
                                     Variant(ev.FieldByName("CODIGOPROFTIPOAULA")->AsInteger())});
  if ((FExibirReferencia == 2 && !professor) || (FExibirReferencia == 3 && !pl::EstruturaDeFalta(estrutura))) {
    // The settings of the line's own employee.
    pl::TnClientDataSet& cab = *FcdsCabecalhoFuncionario;
    pl::TDateTime compet = 0;
    int quebraCaixa = 0;
    std::string horaCent;
    if (cab.FindKey({Variant(periodo), Variant(empresa), Variant(ev.FieldByName("CODIGOESTAB")->AsInteger()),
                     Variant(contrato)})) {
      compet = cab.FieldByName("COMPET")->AsDateTime();
      quebraCaixa = cab.FieldByName("TIPOQUEBRACAIXA")->AsInteger();
      horaCent = cab.FieldByName("HORACENT")->AsString();
    }
    return FHorasParaDia->GetReferEventMask(empresa, contrato, evento, compet == 0 ? 0 : pl::EndOfTheMonth(compet),
                                            ev.FieldByName("CODIGOPROCED")->AsInteger(), quebraCaixa, referencia,
                                            estrutura, ev.FieldByName("REFEREVENTO_1")->AsString(), "1", horaCent,
                                            nullptr, false, false, true, nullptr, nullptr, false);
  }
  const bool estruturaAula = estrutura == "01.01.01.01" || estrutura == "01.01.02.01";
  if (professor && estruturaAula && FExibirRefProfessor == 1)
    return nFormatStr(kMascaraAulasHolerite,
                      pl::Dividir(pl::Dividir(referencia, FcdsFuncContratoProf->FieldByName("INDICESEMANAL")->AsFloat()), 60));
  if (professor && estruturaAula && FExibirRefProfessor == 2)
    return nFormatStr(
        kMascaraAulasHolerite,
        pl::Dividir(FcdsFuncContratoProf->FieldByName(estrutura == "01.01.01.01" ? "QTDEHORADIURNA" : "QTDEHORANOTURNA")
                        ->AsFloat(),
                    60));
  return FMascEvento->GetReferEventEx(empresa, contrato, evento, referencia, true);
}
