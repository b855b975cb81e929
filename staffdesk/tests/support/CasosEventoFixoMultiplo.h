#pragma once
// Bulk fixed events: include over existing rows, the sequence per company,
// the refusals, the update by a percentage and the checks that stop a run.
#include "staffdesk/tests/support/CasosEventosMultiplos.h"

namespace teste {

class EventoFixoMultiplo : public CasosEventosMultiplos {
 protected:
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores) {
    return pl::ExecutarTela({"TnMoxDPEventoFixoMultiplo", std::move(valores)});
  }
  static std::string Data(const pl::Variant& v) {
    return v.IsClear() ? "" : pl::FormatDateTime("mm/yyyy", v.AsDateTime());
  }
};

// Include of event 150 for contract 1 of company 1 over what it already has.
TEST_P(EventoFixoMultiplo, IncluirSobreLinhaExistente) {
  struct Caso {
    const char* oque;
    const char* iniExistente;
    const char* fimExistente;
    const char* competInicial;
    bool calculado;          // calculated in 05/2024 and 06/2024
    int linhasDepois;        // rows of the contract and event
    const char* fimAntigo;   // end of the old row afterwards ("" none)
    const char* aviso;       // part of the warning ("" none)
  };
  const Caso casos[] = {
      {"fecha a linha aberta no mês anterior", "2024-01-01", nullptr, "05/2024", false, 2, "04/2024", ""},
      {"início anterior ao existente: recusa nomeando 04/2024", "2024-03-01", nullptr, "01/2024", false, 1, "",
       "com competência anterior a 04/2024."},
      {"mesmo início: usar Atualizar", "2024-05-01", nullptr, "05/2024", false, 1, "", "deve ser utilizado a opção Atualizar."},
      {"sem competências sobre linha existente", nullptr, nullptr, "", false, 1, "", "já foi incluído anteriormente."},
      {"calculado em duas competências: uma linha nova", nullptr, nullptr, "05/2024", true, 1, "", ""},
      {"linha já encerrada mantém seu fim", "2023-01-01", "2023-03-01", "05/2024", false, 2, "03/2023", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    Sql("DELETE FROM EVENTOFIXO");
    Sql("DELETE FROM FUNCPERCALCULO");
    Sql("DELETE FROM PERIODOCALCULO");
    if (c.iniExistente) EventoFixo(1, 1, 150, 1, c.iniExistente, c.fimExistente);
    if (c.calculado) {
      Calculado(1, 1, "2024-05-01");
      Calculado(1, 2, "2024-06-01");
    }
    if (!c.iniExistente && std::string(c.oque).find("sem competências") != std::string::npos)
      EventoFixo(1, 1, 150, 1, nullptr, nullptr);
    auto r = Rodar({{"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "200"}, {"CompetInicial", c.competInicial},
                    {"Empresas", "1"}, {"Funcs", "1"}});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 150"), c.linhasDepois);
    if (*c.fimAntigo) { EXPECT_EQ(Data(Campo("EVENTOFIXO", "COMPETFINAL", "SEQ = 1")), c.fimAntigo); }
    if (*c.aviso)
      EXPECT_TRUE(Tem(r, c.aviso)) << Arvore(r);
    else if (c.linhasDepois == 2 || c.calculado) {
      const int seqNova = c.linhasDepois == 2 ? 2 : 1;
      auto nova = Campo("EVENTOFIXO", "COMPETINICIAL, REFEREVENTO, VALOREVENTO, ORIGEMDADO", "SEQ = " + std::to_string(seqNova));
      EXPECT_EQ(Data(nova[0]), "05/2024");
      EXPECT_DOUBLE_EQ(nova[1].AsFloat(), 200);
      EXPECT_DOUBLE_EQ(nova[2].AsFloat(), 200);
      EXPECT_EQ(nova[3].AsInteger(), 2);
      EXPECT_TRUE(Tem(r, "Operação realizada com sucesso!")) << Arvore(r);
    }
  }
}

// Consecutive sequence within a company, its own sequence in the next one,
// no row for a terminated contract, none for the health-plan event.
TEST_P(EventoFixoMultiplo, SequenciaPorEmpresaSemDemitidosNemPlanoDeSaude) {
  EventoFixo(1, 4, 999, 5, nullptr, nullptr);
  auto r = Rodar({{"Tipo", "1"}, {"Eventos", "150;160"}, {"ValorRef", "200"}, {"CompetInicial", "07/2025"},
                  {"Empresas", "1;2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(pl::VarToIntDef(Campo("EVENTOFIXO", "SEQ", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 150"), 0), 6);
  EXPECT_EQ(pl::VarToIntDef(Campo("EVENTOFIXO", "SEQ", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 150"), 0), 7);
  EXPECT_EQ(pl::VarToIntDef(Campo("EVENTOFIXO", "SEQ", "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 150"), 0), 1);
  EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOFUNCCONTR = 3 AND CODIGOEMPRESA = 1"), 0);
  EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOEVENTO = 160"), 0);
  EXPECT_TRUE(Tem(r, "Não é permitido lançamentos de Plano de saúde nos eventos fixos")) << Arvore(r);
  EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOEVENTO = 150"), 4);
}

// The union and place filters look at the rows in force today: contract 4
// moved on 2022-01-01 to union 2 / establishment 2 and has rows dated in
// 2099 (union 3 / establishment 3) not yet in force; the 2020 rows are
// past. Only the filters naming the 2022 rows select it.
TEST_P(EventoFixoMultiplo, FiltrosPeloSindicatoELocalEmVigor) {
  Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, 4, DATE '2022-01-01', 2)");
  Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, 4, DATE '2099-01-01', 3)");
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, 4, DATE '2022-01-01', 2, '01')");
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, 4, DATE '2099-01-01', 3, '01')");
  struct Caso {
    const char* filtro;
    const char* valor;
    int linhas;
  } casos[] = {{"Sinds", "2", 1}, {"Sinds", "1", 0}, {"Sinds", "3", 0},
               {"Estabs", "2", 1}, {"Estabs", "1", 0}, {"Estabs", "3", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.filtro) + "=" + c.valor);
    Sql("DELETE FROM EVENTOFIXO");
    auto r = Rodar({{"Tipo", "1"}, {"Eventos", "150"}, {"ValorRef", "200"}, {"CompetInicial", "07/2025"},
                    {"Empresas", "1"}, {"Funcs", "4"}, {c.filtro, c.valor}});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"), c.linhas) << Arvore(r);
    EXPECT_EQ(Contar("EVENTOFIXO"), c.linhas);
  }
}

// A rubric with an end of validity and no final competence refuses its
// event; the other event is written and the run ends with errors.
TEST_P(EventoFixoMultiplo, RubricaForaDaVigenciaRecusaSoOEvento) {
  auto r = Rodar({{"Tipo", "1"}, {"Eventos", "150;170"}, {"ValorRef", "200"}, {"CompetInicial", "07/2025"},
                  {"Empresas", "1"}, {"Funcs", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Código evento: 170")) << Arvore(r);
  EXPECT_TRUE(Tem(r, "Operação realizada com erros!")) << Arvore(r);
  EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOEVENTO = 170"), 0);
  EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOEVENTO = 150"), 1);
  // The panel commits its own transaction (the row above) before it says
  // how it ended; the run holds none of its own.
  EXPECT_EQ(r.Transacao, "nenhuma");
}

// Update by 10 %: reference 8 and value 100 become 8.8 and 110; an employee
// calculated after the initial competence keeps the row and is warned.
TEST_P(EventoFixoMultiplo, AtualizarPorPercentual) {
  EventoFixo(1, 1, 150, 1, "2024-05-01", nullptr, 8, 100);
  EventoFixo(1, 2, 150, 2, "2024-05-01", nullptr, 8, 100);
  Calculado(2, 1, "2024-05-01");
  Calculado(2, 2, "2024-06-01");
  auto r = Rodar({{"Tipo", "2"}, {"Eventos", "150"}, {"PercentualAumento", "10"}, {"CompetInicial", "05/2024"},
                  {"Empresas", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  auto um = Campo("EVENTOFIXO", "REFEREVENTO, VALOREVENTO", "CODIGOFUNCCONTR = 1");
  EXPECT_DOUBLE_EQ(um[0].AsFloat(), 8.8);
  EXPECT_DOUBLE_EQ(um[1].AsFloat(), 110);
  auto dois = Campo("EVENTOFIXO", "REFEREVENTO, VALOREVENTO", "CODIGOFUNCCONTR = 2");
  EXPECT_DOUBLE_EQ(dois[0].AsFloat(), 8);
  EXPECT_DOUBLE_EQ(dois[1].AsFloat(), 100);
  EXPECT_TRUE(Tem(r, "O Empregado já possui cálculo após a Competência Inicial")) << Arvore(r);
}

// The update changes only what it was asked to: the percentage on the value
// keeps the reference, the row's own competences where the screen gives
// none (a competence given also chooses the rows), and its other company,
// cost centre and class type. No row of the selection says so.
TEST_P(EventoFixoMultiplo, AtualizarMantemOQueNaoFoiPedido) {
  struct Caso {
    const char* oque;
    const char* competInicial;
    const char* competFinal;
    const char* iniDepois;
    const char* fimDepois;
  };
  const Caso casos[] = {
      {"sem competências", "", "", "01/2025", "12/2025"},
      {"com as duas: a inicial escolhe, a final muda", "01/2025", "06/2025", "01/2025", "06/2025"},
      {"só a final, que escolhe", "", "12/2025", "01/2025", "12/2025"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    Sql("DELETE FROM EVENTOFIXO");
    EventoFixo(1, 1, 150, 1, "2025-01-01", "2025-12-01", 8, 300);
    Sql("UPDATE EVENTOFIXO SET CODIGOOUTEMP = 7, CODIGOCENTROCUSTO = 12, CODIGOPROFTIPOAULA = 3");
    std::vector<std::pair<std::string, std::string>> v = {
        {"Tipo", "2"}, {"AtualizarIncluir", "1"}, {"PercentualAumento", "10"}, {"Eventos", "150"}, {"Empresas", "1"}};
    if (*c.competInicial) v.push_back({"CompetInicial", c.competInicial});
    if (*c.competFinal) v.push_back({"CompetFinal", c.competFinal});
    auto r = Rodar(v);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    auto l = Campo("EVENTOFIXO",
                   "REFEREVENTO, VALOREVENTO, COMPETINICIAL, COMPETFINAL, CODIGOOUTEMP, CODIGOCENTROCUSTO, "
                   "CODIGOPROFTIPOAULA",
                   "CODIGOFUNCCONTR = 1");
    EXPECT_DOUBLE_EQ(l[0].AsFloat(), 8);
    EXPECT_DOUBLE_EQ(l[1].AsFloat(), 330);
    EXPECT_EQ(Data(l[2]), c.iniDepois);
    EXPECT_EQ(Data(l[3]), c.fimDepois);
    EXPECT_EQ(l[4].AsInteger(), 7);
    EXPECT_EQ(l[5].AsInteger(), 12);
    EXPECT_EQ(l[6].AsInteger(), 3);
    EXPECT_TRUE(Tem(r, "Operação realizada com sucesso!")) << Arvore(r);
  }
  auto r = Rodar({{"Tipo", "2"}, {"PercentualAumento", "10"}, {"Eventos", "160"}, {"Empresas", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Nenhum evento fixo encontrado para os eventos e filtros informados: nada foi atualizado."))
      << Arvore(r);
  EXPECT_FALSE(Tem(r, "Operação realizada com sucesso!")) << Arvore(r);
  EXPECT_DOUBLE_EQ(Campo("EVENTOFIXO", "VALOREVENTO", "CODIGOFUNCCONTR = 1").AsFloat(), 330);
}

// A percentage that is negative, beyond 1000 % or no number is refused
// naming the field and its range; the row stays as it was.
TEST_P(EventoFixoMultiplo, AtualizarRecusaPercentualForaDaFaixa) {
  EventoFixo(1, 1, 150, 1, "2025-01-01", nullptr, 8, 300);
  const std::string faixa = "): informe de 0 a 1000%.";
  const std::pair<const char*, std::string> casos[] = {
      {"-150", "Percentual Aumento inválido (-150" + faixa},
      {"99999999999", "Percentual Aumento inválido (99999999999" + faixa},
      {"1000,01", "Percentual Aumento inválido (1000,01" + faixa},
      // Dots group thousands: a figure out of range, not a text.
      {"99.999.999.999", "Percentual Aumento inválido (99999999999" + faixa},
      {"12.3456", "\"12.3456\" não é um número (use a vírgula para os decimais e o ponto para os milhares"},
  };
  for (const auto& [percentual, mensagem] : casos) {
    SCOPED_TRACE(percentual);
    auto r = Rodar({{"Tipo", "2"}, {"AtualizarIncluir", "1"}, {"PercentualAumento", percentual}, {"Eventos", "150"},
                    {"Empresas", "1"}});
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
    EXPECT_TRUE(Tem(r, mensagem)) << r.Mensagem;
    auto l = Campo("EVENTOFIXO", "VALOREVENTO, COMPETINICIAL", "CODIGOFUNCCONTR = 1");
    EXPECT_DOUBLE_EQ(l[0].AsFloat(), 300);
    EXPECT_EQ(Data(l[1]), "01/2025");
  }
  auto r = Rodar({{"Tipo", "2"}, {"AtualizarIncluir", "1"}, {"PercentualAumento", "1000"}, {"Eventos", "150"},
                  {"Empresas", "1"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_DOUBLE_EQ(Campo("EVENTOFIXO", "VALOREVENTO", "CODIGOFUNCCONTR = 1").AsFloat(), 3300);
}

// Exclude removes the rows of the selection, terminated contracts included.
TEST_P(EventoFixoMultiplo, ExcluirTambemDeDemitidos) {
  EventoFixo(1, 3, 150, 1, nullptr, nullptr);
  EventoFixo(1, 1, 150, 2, nullptr, nullptr);
  EventoFixo(1, 1, 170, 3, nullptr, nullptr);
  auto r = Rodar({{"Tipo", "3"}, {"Eventos", "150"}, {"Empresas", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOFIXO"), 1);
  EXPECT_EQ(Contar("EVENTOFIXO", "CODIGOEVENTO = 170"), 1);
}

// Checks that end the run before any change.
TEST_P(EventoFixoMultiplo, VerificacoesAntesDeQualquerAlteracao) {
  struct Caso {
    std::vector<std::pair<std::string, std::string>> valores;
    int codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {{{"Tipo", "1"}, {"Eventos", ""}}, pl::csParametro, "O Código do Evento não pode ser vazio!"},
      {{{"Tipo", "1"},
        {"Eventos", "150"},
        {"ValorRef", "10"},
        {"CompetInicial", "05/2024"},
        {"CompetFinal", "04/2024"}},
       pl::csParametro,
       "A competência final não pode ser menor que a competência inicial."},
      // An empty value would be stored as 0,00.
      {{{"Tipo", "1"}, {"Eventos", "150"}},
       pl::csParametro,
       "O campo Valor/Referência Evento está vazio: informe o valor ou a referência a incluir"},
      {{{"Tipo", "2"}, {"Eventos", "150"}},
       pl::csParametro,
       "O campo Valor/Referência Evento está vazio: informe o valor ou a referência a atualizar"},
      {{{"Tipo", "1"}, {"Eventos", "150;180"}},
       pl::csParametro,
       "Não é permitido lançamentos de Empréstimo Crédito"},
      {{{"Tipo", "1"}, {"Eventos", "150;190"}, {"ValorRef", "10"}, {"Empresas", "1;2"}},
       pl::csConcluido,
       "Evento 190: Este evento não pode ser utilizado. O mesmo está com Status Inativo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    auto r = Rodar(c.valores);
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    EXPECT_TRUE(Tem(r, c.mensagem)) << r.Mensagem << "\n" << Arvore(r);
    EXPECT_EQ(Contar("EVENTOFIXO"), 0);
  }
}

}  // namespace teste
