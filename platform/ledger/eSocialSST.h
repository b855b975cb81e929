#pragma once
// Occupational-health rules of eSocial: the exam kinds, the diagnostic
// procedures, the phasing calendar and the technical-note dates of a layout.
#include <array>

#include "platform/core/Variant.h"

namespace pl {

// Exam kinds, by position, and the code each stores in EXAMEMEDICO.TIPOEXAMEMED:
//  0 admission (0), 1 periodic (1), 2 return to work (2), 3 change of function
//  (3), 4 occasional monitoring (4), 5 toxicological on admission (10),
//  6 toxicological on dismissal (11), 7 dismissal (9), 8 complementary (5),
//  9 toxicological periodic (12), 10 toxicological licence renewal (13).
// The toxicological kinds (positions 5, 6, 9, 10) are sent as S-2221.
inline constexpr std::array<int, 11> IntExameMedico{0, 1, 2, 3, 4, 10, 11, 9, 5, 12, 13};
// True for the code of a toxicological exam kind.
bool EhExameToxicologico(int tipoExameMed);

// Diagnostic procedures of eSocial table 27, as members of the procedure
// enumeration. Substituto: the platform's full procedure enumeration — only the procedures the rules test are
// mapped (codes 0583, 0998, 0999, 1128, 1230 and 1992 to 1999, 9999 as members 581, 993, 994, 1122, 1224 and
// 1444 to 1452); any other code gives -1.
int ProcedimentoDiagnosticoValueToEnum(int codigo);
// The procedures whose complementary observation the S-2220 requires.
bool ProcedimentoExigeObservacao(int membro);

// The date from which the phasing group of the environment sends events of
// the kind (ESOCIALFASEAMENTO; 0 when the calendar has no such row).
TDateTime PegarDataFaseamento(int tipoAmbiente, int faseamento, int tipoEvento);

// The date of a technical note of the company's layout. Extra note 1 is the
// note 03/2024 (toxicological exams sent as S-2221 with the clinical-staff
// code): the setting "DataNotaTecnica032024", 20/01/2025 when not set. Other
// notes: 0.
TDateTime PegarDataNotaTecnica(int empresa, int notaExtra);

// The order of a contract's exam among its exams of the same code: 1 for the
// first, one more for each one dated before it (FUNCEXAMEMED).
int PreencherOrdemExame(int empresa, int contrato, TDateTime dataExame, int exame);

// The company reports under the simplified layout S-1.2 or later.
bool EhLeiauteSimplificado01_02_00(int empresa);

}  // namespace pl
