// Per-employee settings of the run: the payment date on a working day, the
// director calculation, the rows of the current employee, the concomitant
// activity of the employer INSS and the key parameters of the recordings.
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/shared-rules/ReceitaAnexoIV.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool EhFeriado(TCalculoContainer& c, pl::TDateTime data) {
  if (!c.FcurFeriado || !c.FcurCfgEstabMox || c.FcurCfgEstabMox->RecordCount() == 0) return false;
  const pl::Variant tabela = c.FcurCfgEstabMox->FieldByName("CODIGOTABFERIADO")->Value();
  return c.FcurFeriado->Locate("CODIGOTABFERIADO;DATAFERIADO",
                               pl::VarArrayOf({tabela, pl::Variant::FromDate(pl::DateOf(data))}));
}

std::string TipoContr(const TCalculoContainer& c) {
  if (!c.FcurTipoContrato || c.FcurTipoContrato->RecordCount() == 0 || c.FcurTipoContrato->Eof()) return {};
  return c.FcurTipoContrato->Fields(1)->AsString();
}

}  // namespace

void TmoxOCalculo::GerarDataPgto(pl::TDateTime data) {
  if (data == 0) return;
  TCalculoContainer& c = *FContainer;
  for (;;) {
    if (EhFeriado(c, data)) {
      data -= 1;
      continue;
    }
    const int dia = pl::DayOfTheWeek(data);  // 1 = Monday .. 7 = Sunday
    if (dia == 7)
      data -= 2;
    else if (dia == 6)
      data -= 1;
    else
      break;
  }
  c.FDataPgto = data;
}

bool TmoxOCalculo::GetCategESocialTranspAutonomo() {
  const int categoria = FContainer->FcurFuncionario->FieldByName("CATEGESOCIAL")->AsInteger();
  return categoria == 711 || categoria == 712;
}

bool TmoxOCalculo::GetTipoContratoDiretor() {
  const std::string tipo = TipoContr(*FContainer);
  return tipo == "04" || tipo == "08";
}

bool TmoxOCalculo::GetTipoContratoAutonomo() { return TipoContr(*FContainer) == "11"; }

bool TmoxOCalculo::ConfigurarCalculoComoDiretor() {
  FContainer->FDiretor = GetCategESocialTranspAutonomo() || GetTipoContratoDiretor() || GetTipoContratoAutonomo();
  return FContainer->FDiretor;
}

// ---- Payment date of intermittent workers, cash-break ranges -------------------------------------

void TmoxOCalculo::AjustarDataPgtoIntermitente() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo != tncfIntermitenteMensal && tipo != tncfIntermitenteCompl && tipo != tncfIntermitenteAdiant) return;
  if (!FInformarDataPgtoIndividualInterm) return;
  pl::TnClientDataSet* conv = c.FcurConvocacaoIntermitente.get();
  if (conv != nullptr && conv->Active() &&
      conv->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    c.FDataPgto = conv->FieldByName("DATAPAGAMENTO")->AsDateTime();
}

void TmoxOCalculo::AjustarSetRangeFuncExcecaoQuebraCaixa() {
  TCalculoContainer& c = *FContainer;
  if (!c.FcurFuncExcecaoQuebraCaixa || !c.FcurFuncExcecaoQuebraCaixa->Active()) return;
  c.FcurFuncExcecaoQuebraCaixa->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
  c.FcurFuncExcecaoQuebraCaixa->SetRange({c.FCodigoEmpresa, c.FCodigoFuncContr}, {c.FCodigoEmpresa, c.FCodigoFuncContr});
}

void TmoxOCalculo::AjustarSetRangeQuebraCaixaEmpresa() {
  TCalculoContainer& c = *FContainer;
  if (!c.curQuebraCaixaEmpresa || !c.curQuebraCaixaEmpresa->Active()) return;
  c.curQuebraCaixaEmpresa->SetIndexFieldNames("CODIGOEMPRESA");
  c.curQuebraCaixaEmpresa->SetRange({c.FCodigoEmpresa}, {c.FCodigoEmpresa});
}

// ---- Rows of the current employee ----------------------------------------------------------------

namespace {

// Positions the cursor on the key; without the row its buffers read empty.
bool PosicionarOuLimpar(pl::TnClientDataSet* ds, const char* campos, const pl::Variant& chave) {
  if (ds == nullptr || !ds->Active()) return true;
  if (ds->Locate(campos, chave)) return true;
  ds->LimparBuffers();
  return false;
}

}  // namespace

void TmoxOCalculo::ExecutarOutrosSQL() {
  TCalculoContainer& c = *FContainer;
  const pl::Variant chave = pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr});
  PosicionarOuLimpar(c.FcurCalcContrSind.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", chave);
  PosicionarOuLimpar(c.FcurValeTransp.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", chave);
  if (!PosicionarOuLimpar(c.FcurRefeicao.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR", chave)) VerificaCalculoRefeicao();
  if (c.FcurBeneficio && c.FcurBeneficio->Active())
    PosicionarOuLimpar(c.FcurBeneficio.get(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESCALABENEFICIO",
                       pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr,
                                       c.FcurFuncionario->FieldByName("CODIGOESCALABENEFICIO")->AsVariant()}));
  if (!c.FcurSalarioMinReg && !c.FcurFuncionario->FieldByName("SIGLAESTADOMINREG")->AsString().empty())
    SQLSalarioMinReg();

  const bool outroContrato =
      (c.FcurFuncOutroContr && c.FcurFuncOutroContr->Active() &&
       c.FcurFuncOutroContr->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", chave)) ||
      (c.FcurMultVinculoFunc && c.FcurMultVinculoFunc->Active() &&
       c.FcurMultVinculoFunc->Locate("CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR",
                                     pl::VarArrayOf({c.FCodigoEmpresa, c.FcurFuncionario->FieldByName("CPFFUNC")->AsVariant(),
                                                     c.FCodigoFuncContr})));
  // The events of the employee's other contracts.
  if (!outroContrato) return;
  if (c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet) {
    SQLCalculoEventoOutro();
    SQLFeriasEventoOutro();
  } else {
    SQLRescisaoEventoOutro();
    SQLCalculoEventoOutro();
  }
}

void TmoxOCalculo::SQLAfastamentoProvisao() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = ListaParametros("prmAfastamentoProvisao");
  if (prm.Count() == 0) {
    prm.Add("CodigoEmpresa", pl::ftInteger);
    prm.Add("CodigoFuncContr", pl::ftInteger);
    prm.Add("DataFinal", pl::ftDate);
  }
  prm.ParamByName("CodigoEmpresa").SetAsInteger(c.FCodigoEmpresa);
  prm.ParamByName("CodigoFuncContr").SetAsInteger(c.FCodigoFuncContr);
  prm.ParamByName("DataFinal").SetAsDate(pl::DateOf(c.FDataFinal));
  if (!c.FcurAfastamentoProvisao) {
    c.FcurAfastamentoProvisao = ExecutarSQLTemp(
        " select A.DataAfast, A.DataTermino, A.DiasLicMedica from Afastamento A join Situacao S on "
        "A.CodigoSit=S.CodigoSit where A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr = :CodigoFuncContr "
        "and S.PerdeFerias = 1 and A.DataAfast <= :DataFinal  order by 1",
        "AfastamentoProvisao", &prm, true, false, {});
  } else {
    pl::RefreshSQL(*c.FcurAfastamentoProvisao, prm);
  }
}

// ---- Concomitant activity of the employer INSS --------------------------------------------------

namespace {

// Substituto: the shared payroll rules' concomitant-activity declaration — the size option in force at the
// date answers with its ATIVCOMCOMITANTE flag.
int PegarAtividadeComitanteEmpresa(int empresa, pl::TDateTime data) {
  const pl::Variant v = pl::nDMSQLDataSet().PegarValorCampo(
      "CFGEMPRESAMOXOPCAO C", "C.ATIVCOMCOMITANTE",
      "C.CODIGOEMPRESA = " + std::to_string(empresa) +
          " and C.DATAOPCAO = (select max(C1.DATAOPCAO) from CFGEMPRESAMOXOPCAO C1 where C1.CODIGOEMPRESA = "
          "C.CODIGOEMPRESA and C1.DATAOPCAO <= " +
          pl::DataParaSQL(data) + ")");
  return !v.IsClear() && v.AsString() == "1" ? 1 : 0;
}

// The Annex IV share of the company's integrated Simples revenue, as the GPS reads it.
double PegarPercentAnexoIV(int empresa, pl::TDateTime de, pl::TDateTime ate) {
  return PercentualReceitaAnexoIV(empresa, de, ate);
}

// A complementary 13th salary (structure "04.03.01.01") calculated with a value.
bool Tem13ComplementarCalculado(const TCalculoContainer& c) {
  for (const auto& e : c.FEventoCalculado)
    if (e->CodigoEstrut == "04.03.01.01" && e->Valor > 0) return true;
  return false;
}

}  // namespace

void TmoxOCalculo::CarregarValoresConcomitantes() {
  TCalculoContainer& c = *FContainer;
  PercentAnexoIV = 0;
  PercentAnexoIVAcum = 0;
  AtividadeComitante = false;
  pl::TnClientDataSet* org = c.FcurOrganograma.get();
  if (org != nullptr && org->Active() &&
      org->Locate("CODIGOEMPRESA;CODIGOESTAB;CLASSIFORGAN",
                  pl::VarArrayOf({c.FCodigoEmpresa, FCodigoEstab, std::to_string(FClassifOrgan)})) &&
      org->FieldByName("ATIVIDADESIMPLES")->AsString() == "3")
    AtividadeComitante = PegarAtividadeComitanteEmpresa(c.FCodigoEmpresa, c.FDataInicial) == 1;
  if (!AtividadeComitante) return;

  const pl::TDateTime d = pl::EncodeDate(2021, 12, 1);
  const pl::TDateTime i = c.FDataInicial;
  pl::TDateTime ini = i, fim = i, iniAcum = pl::StartOfTheYear(i), fimAcum = i;
  if (c.FDataHomolog >= d) {
    ini = fim = iniAcum = fimAcum = pl::StartOfTheMonth(c.FDataHomolog);
  } else if ((c.FDataDemFunc > 0 || Tem13ComplementarCalculado(c)) && i >= d) {
    iniAcum = i;
  } else if (c.FCodigoTipoCalc == tncfDecTerSal && i >= d) {
    ini = fim = pl::IncMonth(i, -1);
    iniAcum = pl::IncMonth(i, -12);
    fimAcum = pl::IncMonth(i, -1);
  }
  PercentAnexoIV = PegarPercentAnexoIV(c.FCodigoEmpresa, ini, fim) / 100;
  PercentAnexoIVAcum = PegarPercentAnexoIV(c.FCodigoEmpresa, iniAcum, fimAcum) / 100;
}

// ---- Key parameters of the recording statements ---------------------------------------------------

void TmoxOCalculo::PreencherParametrosChave(pl::TParams& prm) {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  auto limpar = [&](const char* nome) -> pl::TParam* {
    pl::TParam* p = prm.FindParam(nome);
    if (p != nullptr) p->Clear();
    return p;
  };
  pl::TParam* p = limpar("CodigoPerCalculo");
  if (p != nullptr && tipo >= tncfNormal && tipo <= tncfDecTerSalMesDif) p->SetAsInteger(c.FCodigoPerCalc);

  // Asked for by name: every parameter set of the recording has them.
  pl::TParam& perAquis = prm.ParamByName("DataInicialPerAquis");
  pl::TParam& inicioFerias = prm.ParamByName("DataInicialFerias");
  perAquis.Clear();
  inicioFerias.Clear();
  const bool ferias = tipo == tncfFerias || tipo == tncfFeriasColet;
  if (ferias && c.curReciboFerias) {
    perAquis.SetAsDate(c.curReciboFerias->FieldByName("DATAINICIAL")->AsDateTime());
    inicioFerias.SetAsDate(c.curReciboFerias->FieldByName("DATAINICIALFERIAS")->AsDateTime());
  }
  // The termination's (or the resilição's) own number, by which its removal
  // finds these rows again: the cursor's COMPLEMENTAR, not its contract.
  p = limpar("Complementar");
  if (p != nullptr && (tipo == tncfRescisao || tipo == tncfRescisaoCompl) && !c.FCalculandoResilicao && c.curRescisao)
    p->SetAsInteger(c.curRescisao->FieldByName("COMPLEMENTAR")->AsInteger());
  p = limpar("ResilicaoSeq");
  if (p != nullptr && c.FCalculandoResilicao && c.curRescisao)
    p->SetAsInteger(c.curRescisao->FieldByName("COMPLEMENTAR")->AsInteger());
  const bool intermitente =
      tipo == tncfIntermitenteMensal || tipo == tncfIntermitenteCompl || tipo == tncfIntermitenteAdiant;
  p = limpar("CodigoConvocacao");
  if (p != nullptr && intermitente) p->SetAsInteger(c.FcodigoConvocacao);
  p = limpar("CodigoTipoCalc");
  if (p != nullptr && intermitente) p->SetAsInteger(c.FCodigoTipoCalcReciboIntermitente);
  p = limpar("SeqReciboIntermitente");
  if (p != nullptr && intermitente) p->SetAsInteger(c.FSeqReciboIntermitente);
  p = limpar("SeqReciboFerias");
  if (p != nullptr && ferias) p->SetAsInteger(c.FSeqReciboFerias);
}

void TmoxOCalculo::LimparParametros(pl::TParams& prm) {
  for (int i = 0; i < prm.Count(); ++i) {
    pl::TParam& p = prm[i];
    if (p.DataType() == pl::ftFloat || p.DataType() == pl::ftCurrency || p.DataType() == pl::ftBCD ||
        p.DataType() == pl::ftFMTBcd)
      p.SetAsFloat(0.0);
    else
      p.Clear();
  }
}

TnCalcIntermitente TmoxOCalculo::PegarUltimoCalculoIntermitente() {
  TCalculoContainer& c = *FContainer;
  TnCalcIntermitente r;
  pl::TnClientDataSet* ds = c.FcurReciboIntermitente.get();
  if (ds == nullptr || !ds->Active() ||
      !ds->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return r;
  for (; !ds->Eof() && ds->FieldByName("CODIGOEMPRESA")->AsInteger() == c.FCodigoEmpresa &&
         ds->FieldByName("CODIGOFUNCCONTR")->AsInteger() == c.FCodigoFuncContr;
       ds->Next()) {
    r.CodigoConvocacao = ds->FieldByName("CODIGOCONVOCACAO")->AsInteger();
    r.Compet = ds->FieldByName("COMPET")->AsDateTime();
  }
  return r;
}
