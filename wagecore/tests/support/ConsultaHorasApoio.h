#pragma once
// A company whose contracts work a Monday-to-Friday schedule of 8 hours a
// day (480 minutes), with an absence situation (type 99), for the
// consultation of hours and the audits that count absence days.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace teste {

inline pl::Variant DiaSql(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Working time 1 (08:00-12:00, 13:00-17:00), 2 (day off) and 3 (weekly rest);
// schedule `escala` with the daily load `cargaDiaria` over a week from
// 01/01/2024; situation 50 ("Falta", type 99).
inline void EscalaSemanal(int escala = 1, int cargaDiaria = 480) {
  pl::TTransacao t;
  auto sql = [](const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); };
  if (pl::ExecutarSQL("SELECT CODIGOHORARIO FROM HORARIO WHERE CODIGOHORARIO = 1")->IsEmpty()) {
    sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (1, 1)");
    sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (2, 2)");
    sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (3, 5)");
    sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (1, 1, '08:00:00', "
        "'12:00:00')");
    sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (1, 2, '13:00:00', "
        "'17:00:00')");
    sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (50, 'Falta', '99')");
  }
  sql("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL, CARGAHORSEMANAL, CARGAHORDIARIA, TABELAFERIADO, "
      "CODIGOTABFERIADO) VALUES (:E, 13200, 2640, :D, 0, 0)",
      pl::VarArrayOf({escala, cargaDiaria}));
  for (int i = 0; i < 7; ++i)
    sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO, TURNO) VALUES (:E, :D, :H, 1)",
        pl::VarArrayOf(
            {escala, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1) + i), i < 5 ? 1 : (i == 5 ? 2 : 3)}));
  t.Commit();
}

// The company counts absences as a situation (leaves of type 99).
inline void FaltasComoSituacao(int empresa) {
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CALCULOFALTAS = 1 WHERE CODIGOEMPRESA = :E",
                        pl::Variant(empresa));
}

// The contract works schedule `escala` from 01/01/2020.
inline void NaEscala(int empresa, int contrato, int escala = 1) {
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (:E, :F, "
      ":D, :S)",
      pl::VarArrayOf({empresa, contrato, DiaSql(2020, 1, 1), escala}));
}

// An absence (situation 50) from `inicio` to `fim`.
inline void Falta(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime fim) {
  pl::ExecutarSQLDireto(
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
      "VALUES (:E, :F, :I, 1, 50, :T)",
      pl::VarArrayOf({empresa, contrato, pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}));
}

}  // namespace teste
