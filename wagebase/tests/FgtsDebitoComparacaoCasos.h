#pragma once
// The SQL comparing the payroll's FGTS with the eSocial S-5003 returns, run
// on a small company: two monthly employees, a termination with apportioned
// values, a December 13th salary, and returns of which one is rectified, one
// repeats a monthly line in a termination line and one is not processed.
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "wagebase/fgts-sefip/nmoxFgtsDigitalSQL.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class FgtsDebitoComparacao : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL",
            pl::VarArrayOf({1, 1, "Matriz", "12345678000190"}));
    struct {
      int codigo;
      const char* descr;
      const char* estrut;
    } eventos[] = {{100, "FGTS", "98.01.01"}, {104, "FGTS 13º", "98.01.04"}, {107, "FGTS multa", "98.01.07"}};
    for (const auto& e : eventos)
      Inserir("EVENTO", "CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT", pl::VarArrayOf({e.codigo, e.descr, e.estrut}));
    const char* nomes[] = {"Ana", "Bia", "Caio"};
    const char* cpfs[] = {"11111111111", "22222222222", "33333333333"};
    for (int c = 1; c <= 3; ++c) {
      Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC", pl::VarArrayOf({c, nomes[c - 1], cpfs[c - 1]}));
      Inserir("FUNCCONTRATO",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, MATRICULAESOCIAL, "
              "CATEGESOCIAL",
              pl::VarArrayOf({1, c, c, 1, D(2020, 1, 1), "M" + std::to_string(c), 101}));
      Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", pl::VarArrayOf({1, c, D(2020, 1, 1), 1}));
      Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL",
              pl::VarArrayOf({1, c, 10, D(2020, 1, 1)}));
    }
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL",
            pl::VarArrayOf({1, 1, 12, D(2020, 1, 1)}));
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET", pl::VarArrayOf({1, 10, 1, D(2024, 5, 1)}));
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
            pl::VarArrayOf({1, 12, 23, D(2024, 12, 1)}));
    auto calculado = [](int contr, int per, int evento, double base, double valor) {
      Inserir("CALCULOEVENTO",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO",
              pl::VarArrayOf({1, contr, per, evento, base, 8, valor}));
    };
    calculado(1, 10, 100, 1000, 80);
    calculado(2, 10, 100, 2000, 160);
    calculado(2, 10, 107, 2000, 64);  // a structure left out
    calculado(3, 10, 100, 3000, 240);
    calculado(1, 12, 104, 1000, 80);  // 13th salary, December
    // Contract 3, dismissed on 20 May, worked for two other companies.
    Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC", pl::VarArrayOf({1, 3, 1, D(2024, 5, 20)}));
    Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, "
            "VALOREVENTO", pl::VarArrayOf({1, 3, 1, 100, 3000, 8, 240}));
    int seq = 0;
    for (int outEmp : {50, 51}) {
      Inserir("FUNCOUTRAEMP", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOOUTEMP",
              pl::VarArrayOf({1, 3, D(2024, outEmp == 50 ? 1 : 2, 1), outEmp}));
      Inserir("LOTACAO", "CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, CODIGOOUTEMP",
              pl::VarArrayOf({1, outEmp - 45, outEmp == 50 ? "Obra A" : "Obra B", outEmp}));
      Inserir("CALCULORATEIO",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, BASEEVENTO, "
              "VALOREVENTO",
              pl::VarArrayOf({1, 3, 10, 100, ++seq, outEmp, outEmp == 50 ? 1800 : 1200, outEmp == 50 ? 144 : 96}));
    }
    Inserir("LOTACAO", "CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO", pl::VarArrayOf({1, 1, "Padrão"}));

    // Returns: 1000 Ana; 1001 repeats Ana's monthly line as a termination
    // line; 1002 Bia, rectified by 1003; 1004 of someone without contract;
    // 1005 not processed.
    struct {
      long long transacao;
      int status;
      const char* cpf;
      const char* matricula;
      const char* evento;
      double base, deposito;
    } retornos[] = {{1000, 8, "11111111111", "M1", "S-1200", 1000, 75},
                    {1001, 15, "11111111111", "M1", "S-2299", 1000, 75},
                    {1002, 8, "22222222222", "M2", "S-1200", 2000, 150},
                    {1003, 8, "22222222222", "M2", "S-1200", 2000, 160},
                    {1004, 8, "99999999999", "M9", "S-1200", 500, 40},
                    {1005, 3, "22222222222", "M2", "S-1200", 2000, 10}};
    for (const auto& r : retornos) {
      Inserir("ESOCIALTRANSACAO", "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, CODIGOESOCIALTRANSACAORETIF",
              pl::VarArrayOf({1, r.transacao, "S-5003", r.status,
                              r.transacao == 1003 ? pl::Variant(1002LL) : pl::Variant::Null()}));
      Inserir("ESOCIALEVENTORETORNO5003",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, NRINSC, CPFTRAB, INDAPURACAO",
              pl::VarArrayOf({1, r.transacao, "S-5003", D(2024, 5, 1), "12345678000190", r.cpf, 1}));
      Inserir("ESOCIALRET5003IDEESTABLOT", "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, NRINSC, CODLOTACAO",
              pl::VarArrayOf({1, r.transacao, "S-5003", 1, "12345678000190", "001"}));
      Inserir("ESOCIALRET5003INFOTRABFGTS",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, SEQESTABLOT, MATRICULA",
              pl::VarArrayOf({1, r.transacao, "S-5003", 1, 1, r.matricula}));
      Inserir("ESOCIALRET5003BASEPERAPUR",
              "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQESTABLOT, SEQINFOTRABFGTS, SEQEVENTO, EVENTO, TPVALOR, "
              "REMFGTS, DPSFGTS, INDINCID",
              pl::VarArrayOf({1, r.transacao, 1, 1, 1, r.evento, 11, r.base, r.deposito, 1}));
    }
  }

  static std::string V(double v) {
    std::string s = pl::FormatFloat("0.00", v);
    for (char& c : s)
      if (c == ',') c = '.';
    return s;
  }
  // "origem contrato tipo lotação base dep | retorno base dep | dif"
  static std::vector<std::string> Rodar(const std::shared_ptr<InMoxDebitoFGTSSQL>& consulta) {
    auto ds = pl::ExecutarSQL(consulta->PegarSQL());
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->FieldByName("ORIGEMCALC")->AsString() + " " + ds->FieldByName("CODIGOFUNCCONTR")->AsString() +
                  " " + ds->FieldByName("TIPOFGTS")->AsString() + " " + ds->FieldByName("CODIGOLOTACAO")->AsString() +
                  " " + V(ds->FieldByName("BASETOVARIS")->AsFloat()) + " " +
                  V(ds->FieldByName("DEPTOVARIS")->AsFloat()) + " | " + V(ds->FieldByName("BASERETORNO")->AsFloat()) +
                  " " + V(ds->FieldByName("DEPRETORNO")->AsFloat()) + " | " +
                  ds->FieldByName("TEMDIFERENCA")->AsString());
    std::sort(r.begin(), r.end());
    return r;
  }
  static std::shared_ptr<InMoxDebitoFGTSSQL> Consulta(TnIndicativoConsulta ind, TnTipoConsulta tipo,
                                                      pl::TDateTime compet, bool soTovaris) {
    return TnMoxDebitoFGTSSQL::New(cdConsulta, 1)
        ->IndicativoConsulta(ind)
        ->TipoConsulta(tipo)
        ->CompetenciaConsulta(compet)
        ->ApenasValoresTovaris(soTovaris);
  }
};

TEST_P(FgtsDebitoComparacao, ParametrosFaltandoSaoRecusados) {
  const std::string msg = "Revisar parâmetros informados para carregar dados da Consulta!";
  const pl::TDateTime mai = pl::EncodeDate(2024, 5, 1);
  EXPECT_EQ(MensagemDe([&] { Consulta(icMensal, tcAnalitico, 0, false)->PegarSQL(); }), msg);
  EXPECT_EQ(MensagemDe([&] { Consulta(icNull, tcAnalitico, mai, false)->PegarSQL(); }), msg);
  EXPECT_EQ(MensagemDe([&] { Consulta(icMensal, tcNull, mai, false)->PegarSQL(); }), msg);
  EXPECT_EQ(MensagemDe([&] {
              TnMoxDebitoFGTSSQL::New(cdConsulta, 0)->IndicativoConsulta(icMensal)->TipoConsulta(tcAnalitico)
                  ->CompetenciaConsulta(mai)->PegarSQL();
            }),
            msg);
  EXPECT_EQ(Consulta(icMensal, tcAnalitico, mai, false)->EmissaoGuia(1)->PegarSQL(),
            Consulta(icMensal, tcAnalitico, mai, false)->PegarSQL());
  TnMoxDebitoFGTSSQL sql(cdConsulta, 1);
  EXPECT_EQ(MensagemDe([&] { sql.PegarSQLSinteticosTovaris(4, false); }),
            "PegarSQLSinteticosTovaris: Origem de cálculo inválido!");
  EXPECT_NE(MensagemDe([&] { Consulta(icMensal, tcAnalitico, mai, true)->FiltroPorFuncionario("1 OR 1=1")->PegarSQL(); }),
            "");
}

TEST_P(FgtsDebitoComparacao, ValoresDaFolhaMensalEAnual) {
  // The termination of contract 3 counts from its apportioned values, one
  // row per lotação; the excluded structure counts nowhere.
  EXPECT_EQ(Rodar(Consulta(icMensal, tcAnalitico, pl::EncodeDate(2024, 5, 1), true)),
            (std::vector<std::string>{"2 1 1 1 1000.00 80.00 | 0.00 0.00 | 1",
                                      "2 2 1 1 2000.00 160.00 | 0.00 0.00 | 1",
                                      "3 3 1 5 1800.00 144.00 | 0.00 0.00 | 1",
                                      "3 3 1 6 1200.00 96.00 | 0.00 0.00 | 1"}));
  EXPECT_EQ(Rodar(Consulta(icMensal, tcAnalitico, pl::EncodeDate(2024, 5, 1), true)->FiltroPorFuncionario("2..3")),
            (std::vector<std::string>{"2 2 1 1 2000.00 160.00 | 0.00 0.00 | 1",
                                      "3 3 1 5 1800.00 144.00 | 0.00 0.00 | 1",
                                      "3 3 1 6 1200.00 96.00 | 0.00 0.00 | 1"}));
  // Only the 13th salary posted in December in the annual query; none of it
  // in the monthly query of December.
  EXPECT_EQ(Rodar(Consulta(icAnual, tcAnalitico, pl::EncodeDate(2024, 1, 1), true)),
            (std::vector<std::string>{"2 1 2 1 1000.00 80.00 | 0.00 0.00 | 1"}));
  EXPECT_TRUE(Rodar(Consulta(icMensal, tcAnalitico, pl::EncodeDate(2024, 12, 1), true)).empty());
  // Without the termination's apportionment the termination itself counts.
  pl::ExecutarSQLDireto("DELETE FROM CALCULORATEIO");
  EXPECT_EQ(Rodar(Consulta(icMensal, tcAnalitico, pl::EncodeDate(2024, 5, 1), true)),
            (std::vector<std::string>{"1 3 1  3000.00 240.00 | 0.00 0.00 | 1",
                                      "2 1 1 1 1000.00 80.00 | 0.00 0.00 | 1",
                                      "2 2 1 1 2000.00 160.00 | 0.00 0.00 | 1"}));
}

TEST_P(FgtsDebitoComparacao, RetornosComparadosComAFolha) {
  // Ana: return 75 against 80, counted once; Bia: the rectifying return
  // only; the worker without contract and the unprocessed return are left out.
  EXPECT_EQ(Rodar(Consulta(icMensal, tcAnalitico, pl::EncodeDate(2024, 5, 1), false)),
            (std::vector<std::string>{"5 1 1 1 1000.00 80.00 | 1000.00 75.00 | 1",
                                      "5 2 1 1 2000.00 160.00 | 2000.00 160.00 | 0"}));
  const auto sintetico = Rodar(Consulta(icMensal, tcSintetico, pl::EncodeDate(2024, 5, 1), false));
  EXPECT_EQ(sintetico, (std::vector<std::string>{"5 1  1 1000.00 80.00 | 1000.00 75.00 | 1",
                                                 "5 2  1 2000.00 160.00 | 2000.00 160.00 | 0"}));
}

}  // namespace teste_regras
