#pragma once
// The Itaú credit file with payslip records (segments D, E and F) built from
// the event totals, on Firebird and on PostgreSQL.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "wagebase/banklayouts/nmoxOExportItau.h"
#include "wagebase/banklayouts/nmoxOExportItauDescEvento.h"
#include "wagebase/salarypayment/CargaHorariaContrato.h"
#include "wagebase/tests/EventosTotaisBase.h"

namespace teste_regras {

class LeiautesItauHolerite : public EventosTotais {
 protected:
  static std::vector<std::string> LinhasDe(const std::string& bytes) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i + 242 <= bytes.size(); i += 242) r.push_back(bytes.substr(i, 240));
    return r;
  }
  static std::string Pos(const std::string& l, int de, int ate) {
    return l.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
  }
};

TEST_P(LeiautesItauHolerite, ItensDoSegmentoE) {
  TmoxOMascEvento m;
  m.SetCodigoEmpresa(1);
  TnListaEventos lista;
  lista.push_back(std::make_unique<TnEvento>(1, 1, 1, "01.01.01.01", "Horas normais", 13200, 3000));
  for (int i = 2; i <= 9; ++i)
    lista.push_back(std::make_unique<TnEvento>(4, 2, 4, "01.01.14.01", "Salário família", 30, i));
  const std::vector<std::string> r = TmoxOExportItau::GerarRegE(lista, m, 1);
  // Nine events: records of 4, 4 and 1 items.
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].size(), 200u);
  EXPECT_EQ(r[1].size(), 200u);
  EXPECT_EQ(r[2].size(), 50u);
  EXPECT_EQ(r[0].substr(0, 50), "Horas normais           220:00     000000000300000");
  EXPECT_EQ(r[2], "Salario familia             30     000000000000900");

  // An event with details: the event with value 0, then each detail.
  TnListaEventos comDetalhes;
  comDetalhes.push_back(std::make_unique<TnEvento>(20, 3, 2, "97.09.01", "Plano de saúde", 0, 350));
  for (int i = 1; i <= 2; ++i) {
    auto det = std::make_unique<TnEventoDet>();
    det->Sequencia = i;
    det->Descricao = i == 1 ? "Titular" : "Dependente João";
    det->Referencia = "PLANO";
    det->Valor = 100.0 * i + 50;
    comDetalhes.front()->Detalhes.push_back(std::move(det));
  }
  const std::vector<std::string> d = TmoxOExportItau::GerarRegE(comDetalhes, m, 1);
  ASSERT_EQ(d.size(), 1u);
  ASSERT_EQ(d[0].size(), 150u);
  EXPECT_EQ(d[0].substr(35, 15), "000000000000000");
  EXPECT_EQ(d[0].substr(50, 50), "Titular                  PLANO     000000000015000");
  EXPECT_EQ(d[0].substr(100, 50), "Dependente Joao          PLANO     000000000025000");
  EXPECT_TRUE(TmoxOExportItau::GerarRegE(TnListaEventos{}, m, 1).empty());
}

TEST_P(LeiautesItauHolerite, CargaHorariaSemanalDaEscalaEmVigor) {
  Inserir("ESCALA", "CODIGOESCALA, CARGAHORSEMANAL", pl::VarArrayOf({1, 2640}));
  Inserir("ESCALA", "CODIGOESCALA, CARGAHORSEMANAL", pl::VarArrayOf({2, 1800}));
  Inserir("FUNCESCALA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA",
          pl::VarArrayOf({1, 1, D(2020, 1, 1), 1}));
  Inserir("FUNCESCALA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA",
          pl::VarArrayOf({1, 1, D(2025, 8, 1), 2}));
  EXPECT_EQ(PegarCargaHoraSemanal(1, 1, pl::EncodeDate(2025, 7, 31)), 44);
  EXPECT_EQ(PegarCargaHoraSemanal(1, 1, pl::EncodeDate(2025, 8, 1)), 30);
  EXPECT_EQ(PegarCargaHoraSemanal(1, 1, pl::EncodeDate(2019, 12, 31)), 0);
  EXPECT_EQ(PegarCargaHoraSemanal(1, 2, pl::EncodeDate(2025, 7, 31)), 0);
}

TEST_P(LeiautesItauHolerite, SegmentosDoHoleriteAposOSegmentoA) {
  Inserir("ESCALA", "CODIGOESCALA, CARGAHORSEMANAL", pl::VarArrayOf({1, 2640}));
  Inserir("FUNCESCALA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA",
          pl::VarArrayOf({1, 1, D(2020, 1, 1), 1}));
  Calc(1, 5020, 2500, 2);
  Calc(1, 1, 3000, 0, 13200);
  Calc(1, 10, 90, 1000);
  Calc(1, 15, 60, 2400);
  Inserir("PERIODOAQUIS", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2024, 12, 31)}));
  Inserir("RECIBOFERIAS",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
          "DATAPGTO",
          pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 6, 21), 1, D(2025, 7, 20), D(2025, 6, 19)}));
  for (auto [ev, valor] : {std::pair{1, 4000.0}, std::pair{5020, 3500.0}})
    Inserir("FERIASEVENTO",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, "
            "VALOREVENTO, BASEEVENTO",
            pl::VarArrayOf({1, 1, D(2024, 1, 1), D(2025, 6, 21), 1, ev, valor, 0.0}));

  TArqSal dados;
  dados.CodigoBanco = 341;
  dados.NomeEmpresa = "EMPRESA UM";
  dados.AgenciaEmpresa = 1234;
  dados.CodigoConta = "98765";
  dados.DataGerac = pl::EncodeDate(2025, 7, 2);
  dados.TipoInscr = 2;
  dados.InscrFederal = "12345678000195";
  dados.DisponibilizacaoHolerite = "3";
  auto favorecido = [&](const std::string& chave, const std::string& origem, double valor) -> TRegE& {
    TRegE& r = dados.GetRegE(dados.AddRegE());
    r.ChaveFavorecido = chave;
    r.Tipo = "F";
    r.Codigo = std::stoi(chave.substr(1));
    r.CodigoEmpresa = 1;
    r.CodigoBanco = 341;
    r.NumeroAgencia = 100;
    r.NumeroConta = "1000";
    r.TipoConta = 1;
    r.Nome = "ANA";
    r.CpfFunc = 12345678909;
    r.DataPgto = pl::EncodeDate(2025, 7, 4);
    r.ValorEvento = valor;
    r.Origem = origem;
    r.CodigoPerCalculo = 10;
    r.CompetCalculo = pl::EncodeDate(2025, 6, 1);
    r.DescrOrgan = "Administração";
    r.DescrCargo = "Analista";
    r.DataInicialFerias = pl::EncodeDate(2025, 6, 21);
    return r;
  };
  favorecido("F000001", "C", 2500);
  favorecido("F000001", "F", 3500);
  favorecido("F000002", "R", 800).Nome = "BRUNO";

  char modelo[] = "/tmp/itauhol.XXXXXX";
  const std::string pasta = ::mkdtemp(modelo);
  TmoxOExportItau e;
  e.PastaArq = pasta;
  e.CodigoEmpresa = 1;
  e.CodigoPerCalculo = 10;
  e.DataInicial = pl::EncodeDate(2025, 7, 1);
  e.DataFinal = pl::EncodeDate(2025, 7, 31);
  e.SalarioProf = tncNaoCalcular;
  e.GerarHolerit = true;
  const std::string bytes = pl::LerArquivo(e.GravarArquivo(dados));
  std::filesystem::remove_all(pasta);

  const std::vector<std::string> l = LinhasDe(bytes);
  // FH, BH, A D E E, A D E F, A, BT, FT
  ASSERT_EQ(l.size(), 13u);
  EXPECT_EQ(Pos(l[0], 15, 17), "080");
  EXPECT_EQ(Pos(l[1], 14, 16), "040");
  std::string segmentos;
  for (std::size_t i = 2; i <= 10; ++i) segmentos += Pos(l[i], 9, 14) + " ";
  EXPECT_EQ(segmentos, "00001A 00001D 00001E 00001E 00002A 00002D 00002E 00002F 00003A ");

  // Summary of the calculation.
  const std::string& d = l[3];
  EXPECT_EQ(Pos(d, 18, 23), "062025");
  EXPECT_EQ(Pos(d, 24, 38), "ADMINISTRACAO  ");
  EXPECT_EQ(Pos(d, 39, 53), "1              ");
  EXPECT_EQ(Pos(d, 54, 83), "ANALISTA                      ");
  EXPECT_EQ(Pos(d, 84, 99), "0000000000000000");
  EXPECT_EQ(Pos(d, 100, 105), "020044");
  EXPECT_EQ(Pos(d, 166, 180), "000000000250000");
  EXPECT_EQ(Pos(d, 181, 195), "000000000300000");
  EXPECT_EQ(Pos(d, 226, 240), "03             ");
  // Earnings, then deductions.
  EXPECT_EQ(Pos(l[4], 18, 68), "1Horas normais           220:00     000000000300000");
  EXPECT_EQ(Pos(l[5], 18, 18), "2");
  EXPECT_EQ(Pos(l[5], 119, 240), std::string(122, ' '));
  // The vacation: competence and dates of the leave, then segment F.
  EXPECT_EQ(Pos(l[7], 18, 23), "062025");
  EXPECT_EQ(Pos(l[7], 84, 99), "2106202520072025");
  EXPECT_EQ(Pos(l[9], 18, 113), std::string("PERIODO AQUISITIVO DE 01/01/2024 A 31/12/2024   "
                                            "RETORNO DAS FERIAS 21/07/2025") +
                                    std::string(19, ' '));
  // The termination gets its credit only; the counts follow every line.
  EXPECT_EQ(Pos(l[10], 44, 48), "BRUNO");
  EXPECT_EQ(Pos(l[11], 18, 41), "000011000000000000680000");
  EXPECT_EQ(Pos(l[12], 18, 29), "000001000013");
}

// Itaú's note on 218-219 and segment D's heading allow the payslip (status
// "21", segments D, E, F) only for salaries (service 30) credited in an Itaú
// checking account (form 01): an employee paid into savings (20/05) or by
// TED to another bank (30/41), and an alimony beneficiary, get their credit
// only, in both Itaú writers that carry payslips.
TEST_P(LeiautesItauHolerite, HoleriteSoNoServicoDeSalariosEmContaCorrente) {
  for (int c = 1; c <= 4; ++c) Calc(c, 1, 3000, 0, 13200);
  TArqSal dados;
  dados.CodigoBanco = 341;
  dados.NomeEmpresa = "EMPRESA UM";
  dados.AgenciaEmpresa = 1234;
  dados.CodigoConta = "98765";
  dados.DataGerac = pl::EncodeDate(2025, 7, 2);
  dados.TipoInscr = 2;
  dados.InscrFederal = "12345678000195";
  auto favorecido = [&](const std::string& chave, int tipoConta, int banco) {
    TRegE& r = dados.GetRegE(dados.AddRegE());
    r.ChaveFavorecido = chave;
    r.Tipo = chave.substr(0, 1);
    r.Codigo = std::stoi(chave.substr(1));
    r.CodigoEmpresa = 1;
    r.CodigoBanco = banco;
    r.NumeroAgencia = 100;
    r.NumeroConta = "1000";
    r.TipoConta = tipoConta;
    r.Nome = chave;
    r.CpfFunc = 12345678909;
    r.DataPgto = pl::EncodeDate(2025, 7, 4);
    r.ValorEvento = 3000;
    r.Origem = "C";
    r.CodigoPerCalculo = 10;
    r.CodigoTipoCalc = 1;
    r.CompetCalculo = pl::EncodeDate(2025, 6, 1);
  };
  favorecido("F000001", 1, 341);  // the only one with a payslip
  favorecido("F000002", 2, 341);  // savings
  favorecido("F000003", 3, 237);  // TED to another bank
  favorecido("P000004", 1, 341);  // alimony beneficiary's checking account

  for (int leiaute : {341, 20341}) {
    SCOPED_TRACE(leiaute);
    char modelo[] = "/tmp/itauhol.XXXXXX";
    const std::string pasta = ::mkdtemp(modelo);
    std::unique_ptr<TmoxOExportBase> e;
    if (leiaute == 341)
      e = std::make_unique<TmoxOExportItau>();
    else
      e = std::make_unique<TmoxOExportItauDescEvento>();
    e->PastaArq = pasta;
    e->CodigoEmpresa = 1;
    e->CodigoPerCalculo = 10;
    e->DataInicial = pl::EncodeDate(2025, 7, 1);
    e->DataFinal = pl::EncodeDate(2025, 7, 31);
    e->SalarioProf = tncNaoCalcular;
    e->GerarHolerit = true;
    const std::string nome = leiaute == 341
                                 ? dynamic_cast<TmoxOExportItau&>(*e).GravarArquivo(dados)
                                 : dynamic_cast<TmoxOExportItauDescEvento&>(*e).GravarArquivo(dados);
    const std::string bytes = pl::LerArquivo(nome);
    std::filesystem::remove_all(pasta);

    // Each segment A read with the batch it is in: service/form, the payee,
    // 218-219, and the segments that follow it up to the next A or trailer.
    std::string lido, lote;
    for (const std::string& x : LinhasDe(bytes)) {
      if (x[7] == '1') lote = Pos(x, 10, 13);
      if (x[7] == '3' && x[13] == 'A')
        lido += " | " + lote + " " + Pos(x, 44, 50) + " [" + Pos(x, 218, 219) + "]";
      if (x[7] == '3' && x[13] != 'A') lido += std::string(1, x[13]);
    }
    const std::string esperado =
        leiaute == 341
            // one batch per service and form, the beneficiary with the salaries
            ? " | 3001 F000001 [21]DE | 3001 P000004 [  ] | 2005 F000002 [  ] | 3041 F000003 [  ]"
            // consecutive payees of one service and form share a batch
            : " | 3001 F000001 [21]DE | 2005 F000002 [  ] | 3041 F000003 [  ] | 3001 P000004 [  ]";
    EXPECT_EQ(lido, esperado);
  }
}

}  // namespace teste_regras
