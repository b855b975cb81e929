#pragma once
// Enumerations of the platform shared by every subsystem, with their
// TnEnumTipo companions where values are stored.
#include <string>
#include <vector>

#include "platform/core/EnumTipo.h"

namespace pl {

// Kinds of notice lines.
enum TnTipoMensagem : int {
  ntMsgErro = 0,
  ntMsgAviso = 1,
  ntMsgIncosistencia = 2,
  ntMsgSQL = 3,
  ntMsgInformacao = 4,
  ntMsgConfirmacao = 5,
  ntMsgExclusao = 6,
  ntMsgRobo = 7,
  ntMsgRoboAlerta = 8,
  ntMsgHome = 9,
};
struct TnTipoMensagemEnum : TnEnumTipo<TnTipoMensagem, TnTipoMensagemEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
};

// Steps of the automated payroll calculation; the number is what the step
// status table stores.
enum TnEtapaCalcAuto : int {
  tNenhum = 0,
  tPreCheck = 1,
  tCriarPeriodoCalculo = 2,
  tCalculoFolha = 3,
  tCalculoGPS = 4,
  tCalculoIRRF = 5,
  tCalculoPIS = 6,
  tCalculoSindical = 7,
  tArquivoSefip = 8,
  tCarregarPeriodoCalculoBase = 9,
  tExecutarContabilizacao = 10,
  tImprimirGPS = 11,
  tImprimirHolerite = 12,
  tImprimirSindical = 13,
  tGeracaoEventoeSocial = 14,
  tGeracaoExportSal = 15,
  tGeracaoProvisoes = 16,
};

// Status of one company's step in an automated run, stored as a small integer.
enum TnStatusEtapaCalcAuto : int {
  tsecaNenhum = 0,
  tsecaProcessando = 1,
  tsecaConcluidoAdvertencia = 2,
  tsecaErro = 3,
  tsecaConcluido = 4,
};

// Origin of a stored row; stored as the ordinal.
enum class TnOrigemDado : int { nodDigitado = 0, nodSistema = 1, nodImportado = 2 };
struct TnOrigemDadoEnum : TnEnumTipo<TnOrigemDado, TnOrigemDadoEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<std::string>& GetArrayNames();
};

// No/yes, stored as 0/1.
enum class TnNaoSim : int { nsNao = 0, nsSim = 1 };
struct TnNaoSimEnum : TnEnumTipo<TnNaoSim, TnNaoSimEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<std::string>& GetArrayNames();
};
// The stored no/yes values, indexed by TnNaoSim.
inline constexpr int IntNaoSim[2] = {0, 1};

// Nearest-key search of the client dataset: last key below, last at or
// below, equal, first at or above, first above.
enum TgkaTipo : int { gkaME = 0, gkaMEIG = 1, gkaIG = 2, gkaMAIG = 3, gkaMA = 4 };
struct TgkaTipoEnum : TnEnumTipo<TgkaTipo, TgkaTipoEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
};

// Database kind of the connection; 3 selects the PostgreSQL forms.
enum class TTipoCon : int { FireBird = 0, Oracle = 1, MSSQL = 2, PostgreSQL = 3, OpenOdbc = 4 };
struct TTipoConEnum : TnEnumTipo<TTipoCon, TTipoConEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
};

// Field types with their usual ordinals (1 text, 3 integer, 6 float,
// 7 currency, 9 date, 11 date-time, 36 timestamp).
enum TFieldType : int {
  ftUnknown = 0, ftString = 1, ftSmallint = 2, ftInteger = 3, ftWord = 4, ftBoolean = 5,
  ftFloat = 6, ftCurrency = 7, ftBCD = 8, ftDate = 9, ftTime = 10, ftDateTime = 11,
  ftBytes = 12, ftVarBytes = 13, ftAutoInc = 14, ftBlob = 15, ftMemo = 16, ftGraphic = 17,
  ftFmtMemo = 18, ftParadoxOle = 19, ftDBaseOle = 20, ftTypedBinary = 21, ftCursor = 22,
  ftFixedChar = 23, ftWideString = 24, ftLargeint = 25, ftADT = 26, ftArray = 27,
  ftReference = 28, ftDataSet = 29, ftOraBlob = 30, ftOraClob = 31, ftVariant = 32,
  ftInterface = 33, ftIDispatch = 34, ftGuid = 35, ftTimeStamp = 36, ftFMTBcd = 37,
  ftFixedWideChar = 38, ftWideMemo = 39, ftOraTimeStamp = 40, ftOraInterval = 41,
  ftLongWord = 42, ftShortint = 43, ftByte = 44, ftExtended = 45, ftConnection = 46,
  ftParams = 47, ftStream = 48, ftTimeStampOffset = 49, ftObject = 50, ftSingle = 51,
};
// "ftInteger" for ftInteger; "ftUnknown" for a value out of range.
std::string FieldTypeName(TFieldType t);

}  // namespace pl
