/*
 * Defines a macro that stamps one GoogleTest case onto whichever fixture it is given, so the
 * fixture has to supply Especificacao, Ler, Rodar, pasta_ and ambiente_. The case drives two child
 * processes and steers them by events instead of sleeps: a named pipe shows when the first has
 * reached its stop, and text written by the second shows when it is ready for each signal. A
 * string read from the database before and after the interrupted run serves as the evidence of
 * rollback. The order matters: the salary change is committed before that first reading, and the
 * pipe exists before the first process starts.
 */
#pragma once
// A program that waits for rows another program holds in a transaction
// still open: a calculation of company 1, held by the FOLHA_PARADA seam
// right after it took the event order's row, and a calculation of company 2
// that needs the same row. The second says whom it waits for, keeps waiting
// after one Ctrl+C, and a second Ctrl+C ends the wait with its work undone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Processo.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"

// Comments inside the body must stay in block form, because the joined lines would let a line
// comment swallow the rest. resultados joins the event sum and the count of marked companies: 1500
// and no marks reads like "1500|0", so a leftover mark alone breaks equality. The second SIGINT
// waits for the first one's message, since pending signals of one kind merge. A missing message is
// an EXPECT, not an ASSERT, so the code still reaches the cleanup of both processes. espera is
// collected before fd is closed, so its ending comes from the signals, not from a freed row.
#define CASOS_ESPERA_TRAVA(Fixture)                                                                            \
  TEST_F(Fixture, AProgramWaitingForAnothersRowsSaysWhomAndASecondCtrlCEndsTheWait) {                          \
    const std::string calcular = "run TnmoxDPCalculo --db " + Especificacao() +                               \
                                 " --selecao CodigoPerCalculo=2 --yes --selecao CodigoEmpresa=";              \
    auto resultados = [&] {                                                                                    \
      std::string r;                                                                                           \
      Ler([&] {                                                                                                \
        r = pl::ExecutarSQL("SELECT COUNT(*), SUM(VALOREVENTO) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 2 AND " \
                            "CODIGOPERCALCULO = 2")                                                            \
                ->Fields(1)                                                                                    \
                ->AsString();                                                                                  \
        r += "|" + pl::ExecutarSQL("SELECT COUNT(*) FROM CFGEMPRESAMOX WHERE CODIGOUSUARIOCALCULANDO IS NOT NULL") \
                       ->Fields(0)                                                                             \
                       ->AsString();                                                                           \
      });                                                                                                      \
      return r;                                                                                                \
    };                                                                                                         \
    /* Company 2's month changed since its last calculation: a run that */                                    \
    /* went through would change its results. */                                                              \
    Ler([] {                                                                                                   \
      pl::TTransacao t;                                                                                        \
      pl::ExecutarSQLDireto("UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 2");       \
      t.Commit();                                                                                              \
    });                                                                                                        \
    const std::string antes = resultados();                                                                    \
    const std::filesystem::path fifo = pasta_ / "parada";                                                                   \
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                                \
    teste_demo::TProcessoFolha segura(                                                                         \
        pasta_, "segura",                                                                                      \
        ambiente_ + "FOLHA_PARADA='SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA|" +             \
            fifo.string() + "' ",                                                                              \
        calcular + "1");                                                                                       \
    /* The write end opens once the holder waits at the seam. */                                              \
    const int fd = segura.AbrirParada(fifo);                                                                   \
    ASSERT_GE(fd, 0) << segura.Terminar().Err;                                                                 \
    teste_demo::TProcessoFolha espera(pasta_, "espera", ambiente_, calcular + "2");                           \
    const bool disse = espera.Escreveu(                                                                        \
        "o comando está esperando por outro programa. Quem o segura: um programa da folha (máquina " +         \
        pl::NomeMaquina() + ", processo " + std::to_string(segura.Pid()) + ")");                               \
    EXPECT_TRUE(disse);                                                                                        \
    if (disse) {                                                                                               \
      espera.Sinal(SIGINT);                                                                                    \
      EXPECT_TRUE(espera.Escreveu("interrompendo (SIGINT, Ctrl+C)"));                                          \
      espera.Sinal(SIGINT);                                                                                    \
    } else {                                                                                                   \
      espera.Sinal(SIGKILL); /* it would wait for the holder for ever */                                      \
    }                                                                                                          \
    const teste_demo::TSaida fim = espera.Terminar();                                                          \
    ::close(fd);                                                                                               \
    const teste_demo::TSaida outro = segura.Terminar();                                                        \
    EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                            \
    EXPECT_NE(fim.Err.find("espera encerrada; o comando para e o que ele fez no banco de dados é desfeito."),  \
              std::string::npos)                                                                               \
        << fim.Err;                                                                                            \
    EXPECT_NE(fim.Err.find("comando interrompido (SIGINT, Ctrl+C); o que estava em andamento foi desfeito."), \
              std::string::npos)                                                                               \
        << fim.Err;                                                                                            \
    EXPECT_EQ(fim.Err.find("já interrompendo"), std::string::npos) << fim.Err;                                 \
    EXPECT_EQ(outro.Codigo, 0) << outro.Out << outro.Err;                                                      \
    /* Nothing of the stopped run stays: company 2 as it was, no mark left; */                                \
    /* a run now goes through and changes the month. */                                                       \
    EXPECT_EQ(resultados(), antes);                                                                            \
    const teste_demo::TSaida depois = Rodar(calcular + "2");                                                   \
    EXPECT_EQ(depois.Codigo, 0) << depois.Out << depois.Err;                                                   \
    EXPECT_NE(resultados(), antes);                                                                            \
  }
