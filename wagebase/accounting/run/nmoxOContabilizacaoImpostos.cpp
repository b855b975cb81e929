// Taxes and employer contributions: the employee's tax results on the tax
// tables 2000 to 2023, the employer contribution of payments to third
// parties from the company's GPS table, and the revenue-based relief.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/accounting/run/ContabilizacaoSQL.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/shared-rules/TributosTerceiro.h"

using namespace pl;
using contabilizacao::AbrirOuAtualizar;

namespace {

// Column of the tax cursor that holds the amount of table `codigo`.
int ColunaImposto(int codigo) { return codigo - 1997; }

bool OrigemComParteEmpresa(int gpsOrigem) {
  return gpsOrigem == 1 || gpsOrigem == 3 || gpsOrigem == 5 || gpsOrigem == 9;
}

// Gives 0 for a cursor that does not exist, has no rows or stands past its last row, so callers
// can read a column without testing first.
double Coluna(const TnClientDataSet* ds, int i) {
  if (!ds || ds->IsEmpty() || ds->Eof()) return 0;
  return ds->Fields(i)->AsFloat();
}

}  // namespace

// Posts the tax amounts of the current calculation row, one code at a time, by filling FValorLcto
// and FCodigoTabCtb and calling Contabiliza, which reads them from the object. Code 2000 is read
// from column 3 and code 2022 from column 25.
void TmoxOContabilizacao::VerifImpostoCalc() {
  TnClientDataSet& imp = *FCurImpostoCalculo;
  const bool separado = FCurPeriodoCalculo->Fields(ixINSSSepar)->AsInteger() == 1;
  auto lancar = [&] {
    FTipoEventoDesc = BuscarTipoEvento(FCodigoTabCtb);
    Contabiliza();
  };
  // Table 2023 is not read from a column; it is reached just as the reversal of 2022.
  for (int c = 2000; c <= 2022; ++c) {
    const double valor = imp.Fields(ColunaImposto(c))->AsFloat();
    // With separado set, a code is posted on its own table. Otherwise that holds for 2000 to 2003
    // and 2005, and the rest go on to the grouping below.
    if (separado || (c >= 2000 && c <= 2003) || c == 2005) {
      if (valor == 0) continue;
      FValorLcto = valor;
      FCodigoTabCtb = c;
      // A negative FAP adjustment or deduction goes to its reversal table,
      // posted apart or not.
      if ((c == 2020 || c == 2022) && valor < 0) {
        // Contabiliza drops negative values, so the sign is turned as the table changes: -12.50
        // under 2020 is posted as 12.50 on 2021.
        FCodigoTabCtb = c + 1;
        FValorLcto = -valor;
      }
      lancar();
      continue;
    }
    // Grouped codes: the employer's third-party contributions add up on the
    // employer INSS table, each amount once.
    if (c == 2020 && FPorteEmp != 2 && FPorteEmp != 6 && OrigemComParteEmpresa(FGPSOrigem) &&
        Coluna(FCurGPS.get(), 10) > 0) {
      // This runs before the zero test on valor, so the employer part is posted on 2205 even when
      // the column of 2020 is 0. Tying it to one code makes it happen at most once per call;
      // FValorLcto is set again below for the tax itself.
      FValorLcto = PercParteEmp();
      FCodigoTabCtb = 2205;
      lancar();
    }
    if (valor == 0) continue;
    FValorLcto = valor;
    // The table number starts the key in Contabiliza, so codes 2006 to 2018 can share an entry
    // under 2004 when the rest of the key agrees. 2004 itself and 2019 to 2022 keep their number.
    FCodigoTabCtb = c >= 2006 && c <= 2018 ? 2004 : c;
    if ((c == 2020 || c == 2022) && valor < 0) {
      FCodigoTabCtb = c + 1;
      FValorLcto = -valor;
    }
    lancar();
  }
}

namespace {

// The GPS table of one GPS-base row (step 2 of the employer part); 0 when
// none is configured.
struct TBuscaGPS {
  TmoxOContabilizacao& r;
  const TnClientDataSet& base;
  int tabGPSQuebra;  // the payment's establishment table (GPS split by establishment)

  // The other company's own table comes first, then a non-zero g passed in, then the establishment
  // table when FQuebraGPS is 1, then the organisation chart. SomarParteEmp passes the last result
  // back in, so a table found for one row carries to the next unless the other company's table
  // replaces it.
  int Buscar(int g) {
    if (r.FCodigoOutEmp != 0) {
      const Variant outEmp = base.FieldByName("CODIGOOUTEMP")->AsVariant();
      if (outEmp.IsNull())
        r.Param("CodigoOutEmp").Clear();
      else
        r.Param("CodigoOutEmp").SetAsInteger(outEmp.AsInteger());
      AbrirOuAtualizar(r.FCurOutraEmpEmp, "OutraEmpEmp03", *r.FParams);
      const TnClientDataSet& oee = *r.FCurOutraEmpEmp;
      if (!oee.IsEmpty() && Trim(oee.FieldByName("POSSUIGPS")->AsString()) == "1")
        g = oee.FieldByName("CODIGOTABGPS")->AsInteger();
    }
    if (g != 0) return g;
    if (r.FQuebraGPS == 1) return tabGPSQuebra;
    // The value is copied from pCodigoEstab, so the caller must have set that one first, as
    // PercParteEmp and PercParteEmpRat do.
    r.Param("CodigoEstab").SetAsInteger(r.Param("pCodigoEstab").AsInteger());
    r.Param("ClassifOrgan").SetAsString(base.FieldByName("CLASSIFORGAN")->AsString());
    AbrirOuAtualizar(r.FCurOrganograma, "Organograma06", *r.FParams);
    TnClientDataSet* org = r.FCurOrganograma.get();
    if (org->IsEmpty()) return 0;
    // A 2 in column 1 sends the search on to the classification in column 2. That is followed for
    // one step: the second row's column 3 is used whatever its own column 1 holds.
    if (org->Fields(1)->AsInteger() != 2) return org->Fields(3)->AsInteger();
    r.Param("ClassifOrgan").SetAsString(org->Fields(2)->AsString());
    AbrirOuAtualizar(r.FCurOrganograma, "Organograma06", *r.FParams);
    org = r.FCurOrganograma.get();
    return org->IsEmpty() ? 0 : org->Fields(3)->AsInteger();
  }
};

}  // namespace

namespace {

// With rates of 20 and 3, a base of 1000 and an ACRESSAT of 5, a row adds 1000 * 23 / 100 + 5 =
// 235. An empty base gives 0 and raises nothing.
double SomarParteEmp(TmoxOContabilizacao& r, TnClientDataSet& base, int tabGPSQuebra) {
  double resultado = 0;
  int g = 0;
  TBuscaGPS busca{r, base, tabGPSQuebra};
  for (base.First(); !base.Eof(); base.Next()) {
    g = busca.Buscar(g);
    if (g == 0) throw Exception("Empresa sem código de tabela de GPS configurada ");
    r.Param("CodigoTabGPS").SetAsInteger(g);
    r.Param("DataInicial").SetAsDate(IncMonth(base.FieldByName("COMPET")->AsDateTime(), 1));
    AbrirOuAtualizar(r.FCurGPS, "GPS01", *r.FParams);
    const TnClientDataSet& gps = *r.FCurGPS;
    // A row without a GPS01 result adds nothing, its ACRESSAT included.
    if (gps.IsEmpty()) continue;
    resultado += (gps.Fields(0)->AsFloat() + gps.Fields(7)->AsFloat()) * base.FieldByName("BASEGPS")->AsFloat() /
                     100 +
                 base.FieldByName("ACRESSAT")->AsFloat();
  }
  // Leaves the cursor on its last row instead of past the end, where Coluna would read 0.
  if (!base.IsEmpty()) base.Last();
  return resultado;
}

}  // namespace

double TmoxOContabilizacao::PercParteEmp() {
  Param("pCodigoTerc").SetAsInteger(FCodigoTerc);
  Param("pCodigoEstab").SetAsInteger(static_cast<int>(Coluna(FCurTerceiroPgto.get(), 3)));
  Param("pCodigoLocalCtb").SetAsInteger(FCodigoLocalCtb);
  Param("pSeq").SetAsInteger(static_cast<int>(Coluna(FCurTerceiroPgto.get(), 16)));
  AbrirOuAtualizar(FCurTercPgtoGPS, "TerceiroPgto10", *FParams);
  return SomarParteEmp(*this, *FCurTercPgtoGPS, static_cast<int>(Coluna(FCurTerceiroPgto.get(), 6)));
}

// The same sum as PercParteEmp, narrowed also by other company and cost centre. The apportioned
// cursor has its columns elsewhere: 5, 18 and 8 against 3, 16 and 6.
double TmoxOContabilizacao::PercParteEmpRat() {
  Param("pCodigoOutEmp").SetAsInteger(FCodigoOutEmp);
  Param("pCodigoTerc").SetAsInteger(FCodigoTerc);
  Param("pCodigoEstab").SetAsInteger(static_cast<int>(Coluna(FCurTerceiroPgtoRat.get(), 5)));
  Param("pCodigoCentroCusto").SetAsFloat(FCodigoCentroCusto);
  Param("pCodigoLocalCtb").SetAsInteger(FCodigoLocalCtb);
  Param("pSeq").SetAsInteger(static_cast<int>(Coluna(FCurTerceiroPgtoRat.get(), 18)));
  AbrirOuAtualizar(FCurTercPgtoGPSRat, "TerceiroPgto11", *FParams);
  // The other company of the apportioned pass is the run's own.
  return SomarParteEmp(*this, *FCurTercPgtoGPSRat, static_cast<int>(Coluna(FCurTerceiroPgtoRat.get(), 8)));
}

// The calculator is created on first use and kept. It is shared by the methods below, so they call
// Configurar again before using it.
TnMoxOCalculoINSSReceita& TmoxOContabilizacao::GetReceitaBaseINSSInstance() {
  if (!FCalcINSSReceita)
    FCalcINSSReceita = FabricaCalculoINSSReceita ? FabricaCalculoINSSReceita() : CriarCalculoINSSReceita();
  return *FCalcINSSReceita;
}

double TmoxOContabilizacao::GetFatorReceitaBaseINSS(int porte, TDateTime dataOpcao) {
  TnMoxOCalculoINSSReceita& calc = GetReceitaBaseINSSInstance();
  const TDateTime compet = Param("pCompet").AsDateTime();
  FConfigINSSReceita.CodigoEmpresa = Param("pCodigoEmpresa").AsInteger();
  FConfigINSSReceita.Compet = compet;
  FConfigINSSReceita.PorteEmpresa = porte;
  FConfigINSSReceita.CompetOpcao = dataOpcao;
  calc.Configurar(FConfigINSSReceita);
  return calc.GetReceitaBaseINSS(compet) ? RoundValor(calc.PegarFatorAcumulado(), 4) : 0;
}

// Sizes other than 9, 10 and 11 give false. For these three, UTILRATEIO other than 1 ends in true
// on either path. With 1, it takes a relieved other company, or no other company together with an
// E that rounds to 0 or a factor other than 0.
bool TmoxOContabilizacao::CalcularPelaDesoneracao(double E) {
  const int empresa = Param("pCodigoEmpresa").AsInteger();
  const TDateTime compet = Param("pCompet").AsDateTime();
  auto cfg = ExecutarSQL("SELECT UTILRATEIO FROM CFGEMPRESAMOX WHERE CODIGOEMPRESA = :E", VarArrayOf({empresa}));
  const bool u = !cfg->IsEmpty() && StrToIntDef(Trim(cfg->Fields(0)->AsString()), 0) == 1;
  auto oee = ExecutarSQL(
      "SELECT DATAOPCAODESONER FROM OUTRAEMPEMP WHERE CODIGOEMPRESA = :E AND CODIGOOUTEMP = :O",
      VarArrayOf({empresa, FCodigoOutEmp}));
  const TDateTime d = oee->IsEmpty() || oee->Fields(0)->IsNull() ? 0 : oee->Fields(0)->AsDateTime();
  const int p = PegarPorteEmp(empresa, EndOfTheMonth(compet));
  const TDateTime o = PegarDataOpcaoEmpresa(empresa, EndOfTheMonth(compet));
  if (p != 9 && p != 10 && p != 11) return false;
  if (u && OutraEmpresaEhDesonerada(p, o, d)) return true;
  if (FCodigoOutEmp == 0 && (RoundValor(E, 2) == 0 || GetFatorReceitaBaseINSS(p, o) != 0)) return true;
  return !u;
}

namespace {

std::string TextoFalhaReceita(const std::string& erro, int empresa) {
  return erro + ". Empresa: " + std::to_string(empresa) +
         ". INSS Parte Empresa calculado sobre o Percentual configurado na GPS sem a Dedução";
}

}  // namespace

// E plays no part in the calculation; it is what comes back, unreduced, when the calculator
// throws, after the failure is reported.
double TmoxOContabilizacao::CalculaPorPorteEmpresaReoneracao(double base, double E, int empresa,
                                                             TDateTime compet, int outEmp) {
  try {
    TnMoxOCalculoINSSReceita& calc = GetReceitaBaseINSSInstance();
    FConfigINSSReceita.CodigoEmpresa = empresa;
    FConfigINSSReceita.Compet = compet;
    FConfigINSSReceita.CodigoOutEmp = outEmp;
    // A size already in the shared configuration wins, such as one left by
    // GetFatorReceitaBaseINSS; FPorteEmp fills in for 0.
    if (FConfigINSSReceita.PorteEmpresa == 0) FConfigINSSReceita.PorteEmpresa = FPorteEmp;
    calc.Configurar(FConfigINSSReceita);
    return calc.CalculoParteINSSEmpresa(base, Coluna(FCurGPS.get(), 0) + Coluna(FCurGPS.get(), 7), compet);
  } catch (const std::exception& e) {
    const std::string texto = TextoFalhaReceita(e.what(), empresa);
    if (ListaMensagem) ListaMensagem->MsgTree(ntMsgErro, texto);
    AtualizarStatusEtapaConfig(empresa, texto);
    return E;
  }
}

// Here E is both the input of the calculation and the result on failure.
double TmoxOContabilizacao::CalcularPorPorteEmpresa(double E, int empresa, TDateTime compet, int outEmp) {
  try {
    TnMoxOCalculoINSSReceita& calc = GetReceitaBaseINSSInstance();
    FConfigINSSReceita.CodigoEmpresa = empresa;
    FConfigINSSReceita.Compet = compet;
    FConfigINSSReceita.CodigoOutEmp = outEmp;
    if (FConfigINSSReceita.PorteEmpresa == 0) FConfigINSSReceita.PorteEmpresa = FPorteEmp;
    calc.Configurar(FConfigINSSReceita);
    return calc.CalcPorOpcaoEmpresa(E);
  } catch (const std::exception& e) {
    const std::string texto = TextoFalhaReceita(e.what(), empresa);
    if (ListaMensagem) ListaMensagem->MsgTree(ntMsgErro, texto);
    AtualizarStatusEtapaConfig(empresa, texto);
    return E;
  }
}
