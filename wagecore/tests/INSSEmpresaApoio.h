/*
 * Builds in memory what an employer INSS calculation reads, so tests can run it without a
 * database. Constructing TMontagemINSS fills the container of its TmoxOCalculo; a test then swaps
 * the employee or the GPS rows, runs the calculation and reads the amounts from the
 * FprmImpostoCalculo list. The revenue calculator and the company rules are replaced by small
 * classes whose answers the test steers through taxa13 and regras. Limpar has to run between two
 * calculations whose unwritten items matter.
 */
#pragma once
// A run ready for the employer INSS of one tax record: company 1, contract 7,
// establishment 2 with GPS table 5, the GPS rows of the table and its
// agreements, a contract type that calculates the employer INSS, and the
// revenue-based calculator and company rules given by the test.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoImpostos.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace teste_inss {

using teste_container::Cursor;
using teste_container::TColuna;

// No relief: the whole base goes to the payroll rate; the 13th-salary part
// at the rate the test sets.
class TINSSReceitaTeste : public TnMoxOCalculoINSSReceita {
 public:
  // Keeps a pointer, not the rate, so a test can change taxa13 after the calculator exists. The
  // pointed-to value must outlive the calculator.
  explicit TINSSReceitaTeste(double* taxa13) : taxa13_(taxa13) {}
  void Configurar(const TnConfigINSSReceita&) override {}
  double PegarFatorAcumulado() override { return 1; }
  double CalcPorOpcaoEmpresa(double base) override { return base; }
  double CalculoParteINSSEmpresa(double base, double perc, pl::TDateTime) override { return base * perc / 100; }
  double CalcPorOpcaoEmpresaPropPorMes(int, double base13, double, pl::TDateTime, pl::TDateTime,
                                       const std::vector<int>&, bool, bool, bool, int) override {
    // Dates, months and twelfths are ignored: a 13th base of 1,000.00 at 20 gives 200.00.
    return base13 * *taxa13_ / 100;
  }

 private:
  double* taxa13_;
};

class TRegrasTeste : public TnRegrasINSSEmpresa {
 public:
  // Gives the same answer for any company or establishment; true makes the RAT and FAP parts come
  // out as 0.
  bool ZerarPercFAPSAT(int, const std::string&, const std::string&, int, int, int, pl::TDateTime) override {
    return zerar;
  }
  bool EmpresaeSocialEhConcomitanteEConstrutora(int, pl::TDateTime) override { return false; }
  std::vector<int> ConverterDoubleParaAvosNaCompet(double) override { return {}; }
  bool zerar = false;
};

// A GPS row: table 5, agreement kind (null for the table's plain row) and its rate.
struct TGps {
  // FAP is a multiplier, the others are percentages: with SAT 2 the increase is 1.5 × 2 − 2 = 1 %,
  // or 30.00 on 3,000.00.
  double ParteEmp = 20, EntFinanc = 0, SAT = 2, Terc = 5.8, DirAuton = 20, FAP = 1.5;
};

// Must stay at its address once built: the factory captures this, and the container points to the
// aviso member.
class TMontagemINSS {
 public:
  TMontagemINSS() {
    TCalculoContainer& c = calc.Container();
    c.FCodigoEmpresa = 1;
    c.FCodigoFuncContr = 7;
    c.FCodigoPerCalc = 3;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = pl::EncodeDate(2024, 3, 1);
    c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    calc.FCodigoEstab = 2;
    calc.FabricaINSSReceita = [this] { return std::make_unique<TINSSReceitaTeste>(&taxa13); };
    calc.FRegrasINSSEmpresa = regras;
    c.FGerenteAviso = &aviso;
    std::vector<TColuna> tc;
    for (const char* n : {"CODIGOTIPOCONTR", "TIPOCONTR", "CATEGORIA", "CALCULAINSS", "CALCULAIRRF", "CALCULAFGTS",
                          "PERCFGTS", "PERCADICFGTS", "CALCULAPIS", "CODIGODIRFERIAS", "CODIGOTABINSS",
                          "CALCULAINSSEMP"})
      tc.push_back({n});
    // Values follow the names above by position. The last one, CALCULAINSSEMP, must be 1, or no
    // employer part is calculated.
    c.FcurTipoContrato = Cursor(tc, {{1, 1, 1, 1, 1, 1, 8, 0, 1, 1, 1, 1}});
    c.FcurCfgEmpresaMoxOpcao = Cursor({{"CODIGOEMPRESA"}, {"DATAOPCAO", pl::ftDate}, {"PORTEEMP", pl::ftString},
                                       {"QUEBRAGPS"}},
                                      {{1, pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1)), "3", 0}},
                                      "CODIGOEMPRESA;DATAOPCAO");
    // Table 5 here has to match the CODIGOTABGPS that Gps writes in its rows.
    c.FcurCfgEstabMox = Cursor({{"CODIGOEMPRESA"}, {"CODIGOESTAB"}, {"C2"}, {"C3"}, {"CODIGOTABGPS"}},
                               {{1, 2, 0, 0, 5}}, "CODIGOEMPRESA;CODIGOESTAB");
    // With a minimum wage of 1,412.00, the Verde Amarelo limit of one and a half is 2,118.00.
    c.curTabelaINSS = Cursor({{"C0"}, {"C1"}, {"C2"}, {"SALARIOMINIMO", pl::ftFloat}}, {{0, 0, 0, 1412.0}});
    Funcionario(101, 1);
    Gps(TGps{});
    // The list needs its items before Limpar, which looks up the key items by name.
    ListaComItens(calc.FParametros->Lista("FprmImpostoCalculo"), ItensImpostoCalculo());
    Limpar();
  }
  void Funcionario(int categESocial, int categoria) {
    // The category is text padded to two digits: 1 becomes "01", 13 stays "13".
    calc.Container().FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CATEGESOCIAL"},
                                               {"Categoria", pl::ftString}},
                                              {{1, 7, categESocial, categoria < 10 ? "0" + std::to_string(categoria)
                                                                                   : std::to_string(categoria)}});
  }
  // The table's plain row and agreements "01" (2.5 %) and "03" (0.2 %).
  void Gps(const TGps& g, bool comProcesso = false) {
    std::vector<TColuna> cols;
    const char* nomes[] = {"CODIGOEMPRESA", "CODIGOTABGPS", "TIPOCONV", "PERCPARTEEMP", "PERCENTFINANC",
                           "PERCPARTESAT", "PERCPARTETERC", "PERCDIRAUTON", "PERCISENCAOFILANT", "CODIGOFPAS",
                           "PERCDEVIDO", "PERCACRESCFAP", "DATAINICIAL", "PERCRATCOMPROC", "PERCFAPCOMPROC",
                           "PERCTERCOMPROC", "CODIGOPROCESSOJUDADMRAT", "CODIGOPROCESSOJUDADMFAP",
                           "CODIGOPROCESSOJUDADMTER", "TIPOENQUAD", "ATIVCOMCOMITANTE", "TERCEIROS"};
    // Types go by position in nomes, with float as the default, so inserting or moving a column
    // means changing these indexes and the value order in linha.
    for (int i = 0; i < 22; ++i) {
      pl::TFieldType t = pl::ftFloat;
      if (i <= 1 || i == 19 || i == 21 || (i >= 16 && i <= 18)) t = pl::ftInteger;
      if (i == 2 || i == 9 || i == 20) t = pl::ftString;
      if (i == 12) t = pl::ftDate;
      cols.push_back({nomes[i], t});
    }
    const pl::Variant data = pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1));
    // One process number fills the RAT, FAP and other-entity columns together; null means no
    // process.
    const pl::Variant proc = comProcesso ? pl::Variant(9) : pl::Variant::Null();
    auto linha = [&](const pl::Variant& conv, double devido) -> std::vector<pl::Variant> {
      return {1, 5, conv, g.ParteEmp, g.EntFinanc, g.SAT, g.Terc, g.DirAuton, 0.0, "515", devido, g.FAP, data,
              1.0, 1.0, 1.0, proc, proc, proc, 0, "0", 0};
    };
    // The agreements add up to 2.7 %, which leaves other entities 5.8 − 2.7 = 3.1 %: 93.00 on
    // 3,000.00, beside 75.00 and 6.00 for the agreements.
    calc.Container().FcurGPS = Cursor(cols, {linha(pl::Variant::Null(), 0.0), linha("01", 2.5), linha("03", 0.2)},
                                      "CODIGOEMPRESA;CODIGOTABGPS;TIPOCONV");
  }
  // Money items back to null: what was not written stays null.
  void Limpar() {
    pl::TParams& p = calc.FParametros->Lista("FprmImpostoCalculo");
    for (int i = 0; i < p.Count(); ++i) p[i].Clear();
    // The loop clears the key items too, so they are set again here.
    p.ParamByName("CODIGOEMPRESA").SetAsInteger(1);
    p.ParamByName("CODIGOFUNCCONTR").SetAsInteger(7);
    p.ParamByName("CODIGOPERCALCULO").SetAsInteger(3);
  }
  pl::TParam& Item(const char* nome) { return calc.FParametros->Lista("FprmImpostoCalculo").ParamByName(nome); }
  double Valor(const char* nome) {
    pl::TParam& p = Item(nome);
    // -1 marks an item never written, which keeps it apart from a part calculated as 0.
    return p.IsNull() ? -1 : p.AsFloat();
  }
  // Access by index, used for the agreement amounts: kinds 01, 02 and 03 are at 40, 41 and 42.
  pl::TParam& Posicao(int i) { return calc.FParametros->Lista("FprmImpostoCalculo")[i]; }

  double taxa13 = 20;
  std::shared_ptr<TRegrasTeste> regras = std::make_shared<TRegrasTeste>();
  pl::TnAviso aviso;
  // Declared last so that it is destroyed first, while the rate, rules and notices it refers to
  // still exist.
  TmoxOCalculo calc;
};

}  // namespace teste_inss
