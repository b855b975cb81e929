/*
 * Expands, for a given fixture, into one GoogleTest case that seeds three persons by direct SQL,
 * drives two command-line runs and reads the table back after each. The fixture has to supply Ler,
 * Rodar, Especificacao and pasta_, because the body uses them unqualified. Both runs share the
 * same database and the order matters: the merge must leave person 903 in place, since the
 * clean-up then deletes it. Each run is judged by its exit code, by a message in its output and by
 * the rows left in FUNCPESSOA, so a success message without the matching change in the data still
 * fails.
 */
#pragma once
// Maintenance utilities run end to end through the host on the demo
// database, with the grid files and buttons a clerk gives on the command
// line: the manual merge of two duplicated persons and the clean-up of a
// person nothing uses.
#include "staffdesk/tests/support/CasosFolhaDemo.h"

// Persons 901 and 902 share one CPF. In escolhas.csv, NOMEFUNC;2 takes the name from the second
// person and the Unificar row marks both with S, so code 901 survives with 902's name:
// "901/Duplicada B;903/Sem Uso;". The query reads only codes above 900, so a demo person numbered
// there would break that text. Each CSV is written through a temporary ofstream, which closes at
// the end of its statement, before Rodar needs the file. ASSERT_EQ on the exit code ends the test
// at a failed run. Comments inside the body must be block comments, because a line comment would
// swallow the continued lines after it.
#define CASOS_FOLHA_DEMO_UTILITARIOS(Fixture)                                                                 \
  TEST_F(Fixture, UtilitiesMergeTwoDuplicatedPersonsAndCleanAnUnusedOneFromTheCommandLine) {                \
    Ler([] {                                                                                                  \
      pl::TTransacao t;                                                                                       \
      for (const char* s : {"INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (901, "       \
                            "'Duplicada A', '999.999.999-99')",                                              \
                            "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (902, "       \
                            "'Duplicada B', '999.999.999-99')",                                              \
                            "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (903, "       \
                            "'Sem Uso', '888.888.888-88')"})                                                 \
        pl::ExecutarSQLDireto(s);                                                                             \
      t.Commit();                                                                                             \
    });                                                                                                       \
    const std::string escolhas = (pasta_ / "escolhas.csv").string();                                          \
    std::ofstream(escolhas) << "FieldName;Selecao;Fld1;Fld2\nNOMEFUNC;2;;\nUnificar;;S;S\n";                 \
    teste_demo::TSaida s = Rodar("run TnMoxDPFuncPessoaUnifica --db " + Especificacao() +                                 \
                     " pCampos=1 pDataLimite=01/01/2025 pUnificarIguais=0 pIgnorarZero=0"                    \
                     " --grade CDSAjustar=" + escolhas + " --botao Unificar --yes");                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("Unificado com sucesso!"), std::string::npos) << s.Out;                              \
    std::string pessoas;                                                                                      \
    Ler([&] {                                                                                                 \
      auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCPESSOA, NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA > 900 " \
                                "ORDER BY 1");                                                                \
      for (ds->First(); !ds->Eof(); ds->Next())                                                               \
        pessoas += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + ";";                        \
    });                                                                                                       \
    EXPECT_EQ(pessoas, "901/Duplicada B;903/Sem Uso;");                                                       \
    const std::string marcas = (pasta_ / "marcas.csv").string();                                              \
    std::ofstream(marcas) << "Tipo;CodigoEmpresa;Codigo;Excluir\n0;0;903;1\n";                               \
    s = Rodar("run TnMoxDPLimpezaCadastrosNaoUtilizados --db " + Especificacao() +                            \
              " pCadastros=0 --grade nClientDataSet=" + marcas + " --botao Executar --yes");                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    EXPECT_NE(s.Out.find("903 - Sem Uso. EXCLUÍDO."), std::string::npos) << s.Out;                           \
    std::string resta;                                                                                        \
    Ler([&] {                                                                                                 \
      resta = pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 903")               \
                  ->Fields(0)                                                                                 \
                  ->AsString();                                                                               \
    });                                                                                                       \
    EXPECT_EQ(resta, "0");                                                                                    \
  }
