// Tax rows of a recorded employee: IMPOSTOCALCULO and IRRFFOLHA, and the IRRF
// revenue codes offered to the portal queue.
#include "wagecore/results/nmoxOGravacaoImpostos.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxSincronizaVrozIRRF0561.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

pl::Variant NuloSeZero(long long v) { return v == 0 ? pl::Variant::Null() : pl::Variant(v); }

// Positions of the IMPOSTOCALCULO list that hold money: 0.0 after a reset.
bool PosicaoValor(int i) { return (i >= 9 && i <= 54) || (i >= 56 && i <= 58) || i >= 61; }

}  // namespace

const std::vector<std::string>& ItensImpostoCalculo() {
  static const std::vector<std::string> itens{
      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOPERCALCULO", "SEQ", "CODIGOESTAB", "CLASSIFORGAN",
      "CODIGOCENTROCUSTO", "CODIGOOUTEMP", "COMPROCESSO", "VALORFGTSNORM", "VALORFGTS13", "VALORADICFGTSNORM",
      "VALORADICFGTS13", "BASEFGTSNORM", "BASEFGTS13", "SALINSSFIXO", "SALINSSCONTRIB", "SALINSSADIC",
      "SALINSSCOMIS", "SALINSSHORAEXTRA", "SALINSS1TERCFERIAS", "REMUNERACAO", "INSSPARTEEMP", "INSSDIRAUTON",
      "VALORINSS", "VALORINSS13", "SALFAMILIA", "DEDUCAO", "ACRESSAT", "BASEPISNORM", "BASEPIS13", "VALORPISNORM",
      "VALORPIS13", "BASEFGTS13COMPL", "BASEFGTS13ADTO", "INSSPARTESAT", "INSSPARTESAT13", "ACRESFAP",
      "INSSPARTETERC", "INSSPARTEEMP13", "TERCSALEDUC", "TERCINCRA", "TERCSENAI", "TERCSESI", "TERCSENAC",
      "TERCSESC", "TERCSEBRAE", "TERCDPC", "TERCFUNDOAERO", "TERCSENAR", "TERCSEST", "TERCSENAT", "TERCSESCOOP",
      "BASEINSSFUNC", "BASEINSS13FUNC", "ORIGEMDADO", "ISENCAOFILANTROPICA", "ISENCAOFILANTTERC", "ACRESFAP13",
      "CHAVEDEBITOGPS", "CODIGOPROFTIPOAULA", "VALORRETSEST", "VALORRETSENAT", "BASEINSSCVA",
      // The employer bases and the financial-entity additional, which the
      // employer calculation fills by name.
      "BASEINSSEMP", "BASEINSS13EMP", "INSSENTFINANC"};
  return itens;
}

const std::vector<std::string>& ItensIRRFFolha() {
  static const std::vector<std::string> itens{
      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "ORIGEMIRRF", "SEQ", "COMPET", "CodigoPerCalculo", "DataInicialPerAquis",
      "DataInicialFerias", "Complementar", "TIPOIRRF", "DATAPGTO", "CODIGOIMPOSTO", "SeqReciboFerias", "QTDEDEPEND",
      "BASEIRRF", "VALORIRRF", "PAGO", "VALORDEDUCAO", "VALORPENSAO", "DATAVENCIMENTO", "CODIGOPROTOCOLO",
      "CHAVEDEBITO", "OBSERVACAO", "ResilicaoSeq", "VALORCOMPENSADO", "VARIACAOIMPOSTO", "CODIGOESTAB", "Livre27",
      "CodigoConvocacao", "CodigoTipoCalc", "SeqReciboIntermitente"};
  return itens;
}

pl::TParams& ListaComItens(pl::TParams& lista, const std::vector<std::string>& itens) {
  if (lista.Count() == 0)
    for (const auto& item : itens) lista.Add(item);
  return lista;
}

bool ImpostoCalculoSemValores(const TDadosImpostoCalculo& r) {
  const double soma = r.ValorFGTSNorm + r.ValorAdicFGTSNorm + r.BaseINSSEmp + r.BaseFGTS13 + r.BaseINSS13Func +
                      r.SalINSS1TercFerias + r.SalFamilia + r.SalINSSAdic + r.SalINSSFixo + r.SalINSSHoraExtra +
                      r.Deducao + r.ValorINSS + r.ValorPISNorm + r.BasePIS13 + r.BaseFGTSNorm + r.SalINSSComis +
                      r.SalINSSContrib + r.BaseFGTS13Compl + r.BaseINSSFunc + r.ValorFGTS13 + r.ValorAdicFGTS13 +
                      r.ValorPIS13 + r.BasePISNorm + r.BaseFGTS13Adto + r.Remuneracao + r.AcresSAT +
                      r.BaseINSSEmp13 + r.ValorINSS13 + r.IsencaoConvenios + r.IsencaoFilantropica;
  return pl::RoundValor(soma, 2) == 0;
}

bool GravaImpostoCalculoSemValores(TCalculoContainer& c) {
  if (c.FCodigoTipoCalc != tncfNormal || !Tem(c.FcurAfastamento)) return false;
  auto& af = *c.FcurAfastamento;
  const auto noPeriodo = [&](pl::TDateTime d) {
    return d > 0 && pl::DateOf(d) >= pl::DateOf(c.FDataInicial) && pl::DateOf(d) <= pl::DateOf(c.FDataFinal);
  };
  for (af.First(); !af.Eof(); af.Next()) {
    if (af.FieldByName("CODIGOEMPRESA")->AsInteger() != c.FCodigoEmpresa ||
        af.FieldByName("CODIGOFUNCCONTR")->AsInteger() != c.FCodigoFuncContr)
      continue;
    const pl::TDateTime termino = af.FieldByName("DATATERMINO")->AsDateTime();
    const auto* esocial = af.FindField("AFASTAMENTOESOCIAL");
    const bool auxilioDoenca = pl::Trim(af.FieldByName("TIPOSIT")->AsString()) == "03" && noPeriodo(termino);
    const bool reducao = esocial != nullptr && pl::Trim(esocial->AsString()) == "37" &&
                         (noPeriodo(af.FieldByName("DATAAFAST")->AsDateTime()) || noPeriodo(termino));
    if (auxilioDoenca || reducao) return true;
  }
  return false;
}

bool GravaFGTSImpostoCalculo(TCalculoContainer& c, TnIntegrando integrando) {
  const int tipo = c.FCodigoTipoCalc;
  if (!(((tipo >= 1 && tipo <= 7) || tipo == tncfRescisaoCompl) && integrando == tiRescisao)) return true;
  if (!Tem(c.curRescisaoEvento)) return false;
  auto& re = *c.curRescisaoEvento;
  if (!re.Locate("CODIGOEMPRESA;CODIGOFUNCCONTR;COMPLEMENTAR",
                 pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, static_cast<int>(c.FRescisaoComplementar)})))
    return false;
  // The FGTS guide of the termination: when it is not issued the FGTS goes
  // with the payroll.
  const auto ligado = [&re](const char* campo) { return pl::Trim(re.FieldByName(campo)->AsString()) == "1"; };
  if (!ligado("EMITEGRFC")) return true;
  return ligado("EMITEGRFCORIGINAL") && re.FieldByName("TIPORESCISAO")->AsInteger() == 5;
}

namespace {

// The check of the IRRF table columns; a column pair with no code stops with the message given.
std::pair<int, int> VerificarImpostoIRRF(const pl::TnClientDataSet& t, const std::string& mensagem,
                                         const char* colCodigo, const char* colVariacao) {
  const auto* codigo = t.FieldByName(colCodigo);
  const auto* variacao = t.FieldByName(colVariacao);
  if (codigo->IsNull() || codigo->AsInteger() == 0 || variacao->IsNull()) throw pl::Exception(mensagem);
  return {codigo->AsInteger(), variacao->AsInteger()};
}

bool EmDezembroEspecial(pl::TDateTime d) {
  const int ano = pl::YearOf(d);
  return (ano == 2006 || ano == 2007) && pl::MonthOf(d) == 12;
}

}  // namespace

std::pair<int, int> CodigoImpostoIRRF(const pl::TnClientDataSet& t, const std::string& tipoContr,
                                      pl::TDateTime dataPgto) {
  if (tipoContr == "06")
    return VerificarImpostoIRRF(
        t, "Está faltando na Tabela IRRF a configuração do campo Empregado Doméstico, em Cadastros\\Valores\\Tabela IRRF",
        "CODIGOIMPOSTODOMESTICO", "VARIACAOIMPOSTODOMESTICO");
  if (tipoContr == "11")
    return VerificarImpostoIRRF(
        t, "Está faltando na Tabela IRRF a configuração do campo Empregado Autônomo, em Cadastros\\Valores\\Tabela IRRF",
        "CODIGOIMPOSTOAUTONOMO", "VARIACAOIMPOSTOAUTONOMO");
  const bool coop = tipoContr == "09" || tipoContr == "99";
  const bool dez = EmDezembroEspecial(dataPgto);
  const char* cod = dez ? (coop ? "CODIGOIMPOSTOCOOPDEZ" : "CODIGOIMPOSTODEZ") : (coop ? "CODIGOIMPOSTOCOOP" : "CODIGOIMPOSTO");
  const char* var =
      dez ? (coop ? "VARIACAOIMPOSTOCOOPDEZ" : "VARIACAOIMPOSTODEZ") : (coop ? "VARIACAOIMPOSTOCOOP" : "VARIACAOIMPOSTO");
  return {t.FieldByName(cod)->AsInteger(), t.FieldByName(var)->AsInteger()};
}

// ---- IMPOSTOCALCULO -----------------------------------------------------------

double TmoxOCalculo::BuscarValorBaseINSSCVA(TDadosImpostoCalculo& r) {
  TCalculoContainer& c = *FContainer;
  const int categoria =
      MapFuncionario != nullptr && MapFuncionario->CategeSocial.Bound() ? MapFuncionario->CategeSocial->AsInteger() : 0;
  double base = 0;
  if (EhContratoVerdeAmarelo(categoria) && Tem(c.curTabelaINSS) && !c.curTabelaINSS->Eof()) {
    const double s = r.BaseINSSEmp + r.BaseINSSEmp13;
    const double m = c.curTabelaINSS->Fields(3)->AsFloat();
    base = s > 1.5 * m ? s - 1.5 * m : 0;
  }
  r.BaseINSSCVA = base;
  return base;
}

pl::Variant TmoxOCalculo::PegarChaveDebitoGPS(int empresa, int periodo, int contrato, int estab, int outEmp,
                                              double centroCusto, const std::string& classifOrgan) {
  if (!Tem(curImpCalcChaveDebGPS)) return pl::Variant::Null();
  auto& cur = *curImpCalcChaveDebGPS;
  const auto igual = [&](const char* campo, const pl::Variant& v) {
    const auto* f = cur.FieldByName(campo);
    if (v.IsNull()) return f->IsNull();
    return !f->IsNull() && f->AsString() == v.AsString();
  };
  const pl::Variant vOut = outEmp == 0 ? pl::Variant::Null() : pl::Variant(outEmp);
  const pl::Variant vCentro =
      centroCusto == 0 ? pl::Variant::Null() : pl::Variant(static_cast<long long>(std::llround(centroCusto)));
  const pl::Variant vClassif = classifOrgan.empty() ? pl::Variant::Null() : pl::Variant(classifOrgan);
  for (cur.First(); !cur.Eof(); cur.Next())
    if (cur.FieldByName("CODIGOEMPRESA")->AsInteger() == empresa &&
        cur.FieldByName("CODIGOPERCALCULO")->AsInteger() == periodo &&
        cur.FieldByName("CODIGOFUNCCONTR")->AsInteger() == contrato &&
        cur.FieldByName("CODIGOESTAB")->AsInteger() == estab && igual("CODIGOOUTEMP", vOut) &&
        igual("CODIGOCENTROCUSTO", vCentro) && igual("CLASSIFORGAN", vClassif))
      return cur.FieldByName("CHAVEDEBITOGPS")->AsVariant();
  return pl::Variant::Null();
}

void TmoxOCalculo::GravarImpostoCalculo(int seq, TDadosImpostoCalculo& r, bool /*porParte*/, TnIntegrando integrando) {
  TCalculoContainer& c = *FContainer;
  if (ImpostoCalculoSemValores(r) && !GravaImpostoCalculoSemValores(c)) return;
  const bool fgts = GravaFGTSImpostoCalculo(c, integrando);

  pl::TParams& p = ListaComItens(FParametros->Lista("FprmImpostoCalculo"), ItensImpostoCalculo());
  for (int i = 0; i < p.Count(); ++i) p[i].SetValue(PosicaoValor(i) ? pl::Variant(0.0) : pl::Variant::Null());
  const auto set = [&p](int i, const pl::Variant& v) { p[i].SetValue(v); };
  const std::string classif = FClassifOrgan == 0 ? std::string() : std::to_string(FClassifOrgan);
  set(0, c.FCodigoEmpresa);
  set(1, c.FCodigoFuncContr);
  set(2, c.FCodigoPerCalc);
  set(3, seq);
  set(4, FCodigoEstab);
  set(5, classif.empty() ? pl::Variant::Null() : pl::Variant(classif));
  set(6, NuloSeZero(std::llround(r.CodigoCentroCusto)));
  set(7, NuloSeZero(r.CodigoOutEmp));
  set(8, c.FCalculoComProcessos ? "1" : "0");
  if (fgts) {
    set(9, r.ValorFGTSNorm);
    set(10, r.ValorFGTS13);
    set(11, r.ValorAdicFGTSNorm);
    set(12, r.ValorAdicFGTS13);
    set(13, r.BaseFGTSNorm);
    set(14, r.BaseFGTS13);
  }
  const double salarios[] = {r.SalINSSFixo, r.SalINSSContrib, r.SalINSSAdic, r.SalINSSComis,
                             r.SalINSSHoraExtra, r.SalINSS1TercFerias, r.Remuneracao};
  for (int i = 0; i < 7; ++i) set(15 + i, salarios[i]);
  set(24, r.ValorINSS);
  set(25, r.ValorINSS13);
  set(26, r.SalFamilia);
  set(27, r.Deducao);
  set(28, r.AcresSAT);
  set(29, r.BasePISNorm);
  set(30, r.BasePIS13);
  set(31, r.ValorPISNorm);
  set(32, r.ValorPIS13);
  set(33, r.BaseFGTS13Compl);
  set(34, r.BaseFGTS13Adto);
  set(53, r.BaseINSSFunc);
  set(54, r.BaseINSS13Func);
  set(55, 1);
  if (c.FRecalcOutraTabelas || c.FRecalcPensaoJudicial)
    set(59, PegarChaveDebitoGPS(c.FCodigoEmpresa, c.FCodigoPerCalc, c.FCodigoFuncContr, FCodigoEstab, r.CodigoOutEmp,
                                r.CodigoCentroCusto, classif));
  set(60, NuloSeZero(r.CodigoProfTipoAula));
  set(61, r.ValorRetSest);
  set(62, r.ValorRetSenat);
  const double baseCVA = BuscarValorBaseINSSCVA(r);
  set(63, baseCVA);

  if (!(c.FCodigoTipoCalc == tncfFolhaCompl && c.FTipoDctoCompl != 1 && c.FTipoDctoCompl != 3))
    CalcularINSSEmp(r.CodigoOutEmp, r.BaseINSSEmp, r.BaseINSSEmp13, baseCVA);

  set(56, 0.0);
  if (Tem(c.FcurGPS) && !c.FcurGPS->Eof()) {
    const double perc = c.FcurGPS->FieldByName("PERCISENCAOFILANT")->AsFloat();
    if (perc > 0) {
      double emp = 0;
      for (int i : {28, 35, 36, 37, 38, 39, 58}) emp += p[i].AsFloat();
      double terc = 0;
      for (int i = 40; i <= 52; ++i) terc += p[i].AsFloat();
      set(56, pl::TruncateValor(emp * perc / 100, 2));
      set(57, pl::TruncateValor(terc, 2));
    }
  }
  for (int i = 0; i < p.Count(); ++i)
    if (PosicaoValor(i) && !p[i].IsNull()) p[i].SetValue(pl::RoundValor(p[i].AsFloat(), 2));

  if (!c.FCalculoComProcessos) InserirImpostoCalculoResumido();
  if (c.FRecalcINSSDesoneracao)
    pl::ExecutarSQLDireto("ImpostoCalculoUpd", p);
  else
    pl::ExecutarSQLLote("ImpostoCalculoIns", {&p}, nullptr, true);
}


// ---- IRRFFOLHA ------------------------------------------------------------------

int TmoxOCalculo::CodigoSeqIRRF(int origem) {
  const TCalculoContainer& c = *FContainer;
  if (FUltSeqIRRFAtivo) {
    if (!FUltSeqIRRFCarregado) {
      FUltSeqIRRF.clear();
      auto ds = pl::ExecutarSQL("IRRFFolha02", pl::Variant(FIDCalculo));
      for (ds->First(); !ds->Eof(); ds->Next())
        FUltSeqIRRF[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}] =
            ds->Fields(2)->IsNull() ? 0 : ds->Fields(2)->AsInteger();
      FUltSeqIRRFCarregado = true;
    }
    const auto it = FUltSeqIRRF.find({c.FCodigoEmpresa, c.FCodigoFuncContr});
    if (it != FUltSeqIRRF.end()) return it->second + 1;
  }
  auto ds = pl::ExecutarSQL("IRRFFolha01", pl::Variant({origem, c.FCodigoEmpresa, c.FCodigoFuncContr}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return 1;
  return ds->Fields(0)->AsInteger() + 1;
}

void TmoxOCalculo::EsquecerUltSeqIRRF() {
  FUltSeqIRRF.clear();
  FUltSeqIRRFCarregado = false;
}

void TmoxOCalculo::EsquecerUltSeqIRRF(int empresa, int contrato) { FUltSeqIRRF.erase({empresa, contrato}); }

void TmoxOCalculo::AdicionarIRRFParaSincronizacaoVroz(int codigoImposto, int variacaoImposto) {
  const TCalculoContainer& c = *FContainer;
  if (!FSincronizaVrozIRRF0561) FSincronizaVrozIRRF0561 = std::make_unique<TnMoxSincronizaVrozIRRF0561>();
  FSincronizaVrozIRRF0561->Add(
      TnIRRF{c.FCodigoEmpresa, FCodigoEstab, codigoImposto, variacaoImposto, c.FDataPgto, c.FCompet});
}

void TmoxOCalculo::GravarIRRF(double base, double valor, int tipoIRRF, int origem) {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc == tncfRescisaoCompl && c.FCodigoSindDissidioEmp > 0) return;

  const int tipoAliquota = tipoIRRF == 6 ? 2 : 1;
  pl::TnClientDataSet* tabela = c.curTabelaIRRF.get();
  bool achou = false;
  if (tabela != nullptr && tabela->Active())
    for (tabela->First(); !tabela->Eof(); tabela->Next())
      if (tabela->FieldByName("TIPOALIQUOTA")->AsInteger() == tipoAliquota) {
        achou = true;
        break;
      }
  if (!achou)
    throw pl::Exception(tipoIRRF == 6 ? "Está faltando configuração na Tabela IRRF ou nas Faixas do IRRF Participação "
                                        "dos Lucros e Resultados."
                                      : "Está faltando configuração na Tabela IRRF ou nas Faixas do IRRF.");
  if (tipoIRRF == 6 &&
      (tabela->FieldByName("CODIGOIMPOSTO")->IsNull() || tabela->FieldByName("VARIACAOIMPOSTO")->IsNull()))
    throw pl::Exception(
        "Está faltando na Tabela IRRF a configuração do campo Participação nos Lucros ou Resultados - PLR.");

  pl::TParams& p = ListaComItens(FParametros->Lista("FprmIRRFFolhaIns"), ItensIRRFFolha());
  for (int i = 0; i < p.Count(); ++i) p[i].Clear();
  const auto set = [&p](int i, const pl::Variant& v) { p[i].SetValue(v); };
  set(0, c.FCodigoEmpresa);
  set(1, c.FCodigoFuncContr);
  set(2, origem);
  const int seq = CodigoSeqIRRF(origem);
  set(3, seq);
  set(4, Data(c.FCompet));
  PreencherParametrosChave(p);
  set(9, tipoIRRF);
  set(10, Data(c.FDataPgto));

  std::string tipoContr;
  if (Tem(c.FcurTipoContrato) && !c.FcurTipoContrato->Eof())
    if (const auto* f = c.FcurTipoContrato->FindField("TIPOCONTR")) tipoContr = pl::Trim(f->AsString());
  const auto [codigo, variacao] = CodigoImpostoIRRF(*tabela, tipoContr, c.FDataPgto);
  set(11, codigo);
  set(25, variacao);

  TDadosEvento* dependentes = nullptr;
  const bool temDependentes = c.GetEvento(13994, dependentes) && dependentes != nullptr;
  set(13, temDependentes ? static_cast<int>(std::trunc(dependentes->Valor)) : 0);
  set(14, pl::RoundValor(base, 2));
  set(15, pl::RoundValor(valor, 2));
  set(16, 0);  // not paid
  set(17, 0.0);
  set(18, 0.0);
  set(24, 0.0);
  for (int i : {19, 20, 21, 22, 27}) p[i].Clear();
  set(26, FCodigoEstab);
  set(28, c.FcodigoConvocacao >= 1 ? pl::Variant(c.FcodigoConvocacao) : pl::Variant::Null());
  pl::ExecutarSQLLote("IRRFFolhaIns", {&p}, nullptr, true);
  if (FUltSeqIRRFAtivo) FUltSeqIRRF[{c.FCodigoEmpresa, c.FCodigoFuncContr}] = seq;
  AdicionarIRRFParaSincronizacaoVroz(codigo, variacao);
}
