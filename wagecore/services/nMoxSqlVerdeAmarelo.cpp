#include "wagecore/services/nMoxSqlVerdeAmarelo.h"

#include "platform/core/Variant.h"
#include "platform/db/SqlFiltros.h"

namespace {

// Termination motives and categories of the modality's rules.
constexpr const char* kMotivosFimExperiencia = "(3, 4, 6)";
constexpr const char* kMotivosMigracao = "(36, 48)";
constexpr const char* kMotivosExperienciaEMigracao = "(3, 4, 6, 36, 48)";
constexpr const char* kExcecoesPrimeiroEmprego = "(103, 111, 201, 202)";
constexpr const char* kCategoriasEmpregado = "(101, 102, 104, 105, 106, 107, 108, 111)";
constexpr const char* kCategoriasNaoContamValidade =
    "(103, 111, 201, 202, 306, 307, 308, 701, 711, 712, 721, 722, 723, 731, 734, 738, 741, 761, 771, 781, 901, "
    "902, 903)";
constexpr const char* kCategoriasEmpregoAnterior = "(102, 104, 105, 106, 107, 108)";

// The motive of a termination cause as a number (stored as text: "03").
constexpr const char* kMotivo =
    "CAST(COALESCE(NULLIF(TRIM(CAUSADEMISSAO.CODIGOMOTIVODESLIG), ''), '0') AS INTEGER)";

// The categories listed come out in the order of the contracts.
constexpr const char* kOrdem = " ORDER BY FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR";

std::string Texto(const std::string& v) { return pl::ValorParaSQL(pl::Variant(v), pl::kTipoCampoTexto); }

// The contract's last termination and its cause, when there is one.
std::string JuncaoRescisaoEsquerda() {
  return " LEFT JOIN RESCISAO ON RESCISAO.CODIGOEMPRESA = FUNCCONTRATO.CODIGOEMPRESA AND "
         "RESCISAO.CODIGOFUNCCONTR = FUNCCONTRATO.CODIGOFUNCCONTR AND RESCISAO.TIPORESCISAO = (SELECT "
         "MAX(R2.TIPORESCISAO) FROM RESCISAO R2 WHERE R2.CODIGOEMPRESA = FUNCCONTRATO.CODIGOEMPRESA AND "
         "R2.CODIGOFUNCCONTR = FUNCCONTRATO.CODIGOFUNCCONTR)"
         " LEFT JOIN CAUSADEMISSAO ON CAUSADEMISSAO.CODIGOCAUSA = RESCISAO.CODIGOCAUSA";
}

std::string DaPessoa() {
  return " FROM FUNCCONTRATO JOIN FUNCPESSOA ON FUNCPESSOA.CODIGOFUNCPESSOA = FUNCCONTRATO.CODIGOFUNCPESSOA"
         " JOIN TIPOCONTRATO ON TIPOCONTRATO.CODIGOTIPOCONTR = FUNCCONTRATO.CODIGOTIPOCONTR";
}

std::string SemContrato(int contrato) {
  return contrato == -1 ? std::string()
                        : " AND FUNCCONTRATO.CODIGOFUNCCONTR <> " + pl::InteiroParaSQL(contrato);
}

}  // namespace

std::string TSQLVerdeAmarelo::GetSQLSelectContratosAtivos(int _ACodigoEmpresa) {
  return "SELECT FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
         "FC.CODIGOFUNCPESSOA JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR WHERE "
         "TC.CATEGESOCIAL NOT IN (111) AND FC.CODIGOEMPRESA = " +
         pl::InteiroParaSQL(_ACodigoEmpresa) + " AND FP.CPFFUNC = :PCPFFUNC";
}

std::string TSQLVerdeAmarelo::GetSQLSelectFuncPessoa() {
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FP.CPFFUNC, FC.DATAADM, FC.DIACONTREXP, "
         "FC.DIAPRORROGCONTREXP, E.NOMEEMPRESA, FC.CATEGESOCIAL FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON "
         "FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA JOIN EMPRESA E ON E.CODIGOEMPRESA = FC.CODIGOEMPRESA WHERE "
         "(FC.DATADEM IS NULL OR FC.DATADEM >= CAST(:PDATAADM AS DATE)) AND FP.DATANASC BETWEEN :PDATANASCOLD "
         "AND :PDATANASCNEW AND FP.CPFFUNC = :PCPFFUNC ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR";
}

std::string TSQLVerdeAmarelo::GetSQLSelectFuncPessoaEmExperiencia() {
  return "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, TC.CATEGESOCIAL, FP.CPFFUNC, FC.DATAADM, FC.DIACONTREXP, "
         "FC.DIAPRORROGCONTREXP, E.NOMEEMPRESA FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
         "FC.CODIGOFUNCPESSOA JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR JOIN EMPRESA E ON "
         "E.CODIGOEMPRESA = FC.CODIGOEMPRESA WHERE TC.CATEGESOCIAL = 101 AND (FC.DATADEM IS NULL OR FC.DATADEM "
         ">= CAST(:PDATAADM AS DATE)) AND FP.CPFFUNC = :PCPFFUNC ORDER BY FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR";
}

std::string TSQLVerdeAmarelo::GetSQLSelectContratoTipoVerdeAmarelo(int _ACodigoEmpresa, const std::string& _ACPFFunc) {
  const std::string empresa = pl::InteiroParaSQL(_ACodigoEmpresa);
  return "SELECT FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR, FUNCCONTRATO.DATADEM, "
         "TIPOCONTRATO.CATEGESOCIAL, CAUSADEMISSAO.CODIGOMOTIVODESLIG" +
         DaPessoa() +
         " JOIN RESCISAO ON RESCISAO.CODIGOEMPRESA = FUNCCONTRATO.CODIGOEMPRESA AND RESCISAO.CODIGOFUNCCONTR = "
         "FUNCCONTRATO.CODIGOFUNCCONTR AND RESCISAO.TIPORESCISAO = (SELECT MAX(R2.TIPORESCISAO) FROM RESCISAO R2 "
         "WHERE R2.CODIGOEMPRESA = FUNCCONTRATO.CODIGOEMPRESA AND R2.CODIGOFUNCCONTR = "
         "FUNCCONTRATO.CODIGOFUNCCONTR)"
         " JOIN CAUSADEMISSAO ON CAUSADEMISSAO.CODIGOCAUSA = RESCISAO.CODIGOCAUSA"
         " WHERE FUNCCONTRATO.CODIGOEMPRESA = " +
         empresa + " AND FUNCPESSOA.CPFFUNC = " + Texto(_ACPFFunc) +
         " AND FUNCCONTRATO.CODIGOFUNCCONTR = (SELECT MAX(FC.CODIGOFUNCCONTR) FROM FUNCCONTRATO FC WHERE "
         "FC.CODIGOEMPRESA = " +
         empresa + " AND FC.CODIGOFUNCPESSOA = FUNCCONTRATO.CODIGOFUNCPESSOA AND FC.DATADEM IS NOT NULL)" +
         " AND (TIPOCONTRATO.CATEGESOCIAL IN " + kExcecoesPrimeiroEmprego +
         " OR (TIPOCONTRATO.CATEGESOCIAL = 101 AND " + kMotivo + " IN " + kMotivosFimExperiencia + "))";
}

std::string TSQLVerdeAmarelo::GetSQLSelectContratoTipoVerdeAmareloSemRescisao(int _ACodigoEmpresa,
                                                                             const std::string& _ACPFFunc) {
  return "SELECT FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR, FUNCCONTRATO.DATAADM, "
         "FUNCCONTRATO.DATADEM, FUNCCONTRATO.DIACONTREXP, FUNCCONTRATO.DIAPRORROGCONTREXP, "
         "TIPOCONTRATO.CATEGESOCIAL" +
         DaPessoa() + " WHERE FUNCCONTRATO.CODIGOEMPRESA = " + pl::InteiroParaSQL(_ACodigoEmpresa) +
         " AND FUNCPESSOA.CPFFUNC = " + Texto(_ACPFFunc) +
         " AND TIPOCONTRATO.CATEGESOCIAL IN (101, 103, 111, 201, 202)";
}

std::string TSQLVerdeAmarelo::GetSQLSelectNaoEmpregados(const std::string& _ACPFFunc) {
  return "SELECT FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR, TIPOCONTRATO.CATEGESOCIAL, "
         "FUNCCONTRATO.DATAADM, FUNCCONTRATO.DATADEM, CAUSADEMISSAO.CODIGOMOTIVODESLIG" +
         DaPessoa() + JuncaoRescisaoEsquerda() + " WHERE FUNCPESSOA.CPFFUNC = " + Texto(_ACPFFunc) +
         " AND TIPOCONTRATO.CATEGESOCIAL NOT IN " + kCategoriasEmpregado + kOrdem;
}

std::string TSQLVerdeAmarelo::GetSQLSelectContratoMigrado(const std::string& _ACPFFunc) {
  return "SELECT FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR, FUNCCONTRATO.DATAADM, "
         "FUNCCONTRATO.DIACONTREXP, FUNCCONTRATO.DIAPRORROGCONTREXP, FUNCCONTRATO.DATADEM, "
         "TIPOCONTRATO.CATEGESOCIAL AS CategeSocial" +
         DaPessoa() + JuncaoRescisaoEsquerda() + " WHERE FUNCPESSOA.CPFFUNC = " + Texto(_ACPFFunc) +
         " AND TIPOCONTRATO.CATEGESOCIAL IN (101, 103, 111, 201, 202) AND " + kMotivo + " IN " + kMotivosMigracao +
         kOrdem;
}

std::string TSQLVerdeAmarelo::GetSQLSelecatCPFValidoParaCategoria(const std::string& _ACPFFunc,
                                                                 int _ACodigoFuncContrato) {
  return "SELECT FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR, FUNCCONTRATO.DATAADM, "
         "FUNCCONTRATO.DIACONTREXP, FUNCCONTRATO.DIAPRORROGCONTREXP, FUNCCONTRATO.DATADEM" +
         DaPessoa() + JuncaoRescisaoEsquerda() + " WHERE FUNCPESSOA.CPFFUNC = " + Texto(_ACPFFunc) +
         " AND NOT (FUNCCONTRATO.CATEGESOCIAL IN " + kCategoriasNaoContamValidade +
         " OR (FUNCCONTRATO.CATEGESOCIAL = 101 AND " + kMotivo + " IN " + kMotivosExperienciaEMigracao + "))" +
         SemContrato(_ACodigoFuncContrato);
}

std::string TSQLVerdeAmarelo::GetSQLSelectPrimeiroEmprego(const std::string& _ACPFFunc, int _ACodigoFuncContrato) {
  return "SELECT FUNCCONTRATO.CODIGOEMPRESA, FUNCCONTRATO.CODIGOFUNCCONTR, FUNCCONTRATO.DATAADM, "
         "FUNCCONTRATO.DIACONTREXP, FUNCCONTRATO.DIAPRORROGCONTREXP, FUNCCONTRATO.DATADEM, "
         "TIPOCONTRATO.CATEGESOCIAL" +
         DaPessoa() + JuncaoRescisaoEsquerda() + " WHERE FUNCPESSOA.CPFFUNC = " + Texto(_ACPFFunc) +
         " AND (TIPOCONTRATO.CATEGESOCIAL IN " + kCategoriasEmpregoAnterior +
         " OR (TIPOCONTRATO.CATEGESOCIAL = 101 AND " + kMotivo + " NOT IN " + kMotivosExperienciaEMigracao + "))" +
         SemContrato(_ACodigoFuncContrato);
}
