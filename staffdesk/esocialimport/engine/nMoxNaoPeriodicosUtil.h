#pragma once
// Mapping values of an eSocial XML to payroll codes, and removing the
// history rows an import's store added.
#include <cstdint>
#include <string>

#include "platform/core/Variant.h"

namespace staffdesk {

class TnMoxNaoPeriodicosUtil {
 public:
  // The employer of the XML is an establishment of the active company
  // ("gCodigoEmpresaAtiva"): type 1 by the CNPJ root (any branch), any other
  // type by the CPF in INSCRFEDERAL or CPFRESPCNO. The stored inscriptions
  // are compared without their punctuation.
  static bool InscricaoXMLValida(int tipoInscricao, const std::string& inscricao);
  // The company of an 8-digit CNPJ root, of a full CNPJ (by its root) or of
  // a responsible CPF (its first 8 digits); 0 when none.
  static int GetCodigoEmpresa(const std::string& numeroInscricao);
  // 1 for an empty number; the establishment with the inscription (type 1
  // CNPJ, else CPF, also as CNO responsible); 0 when none.
  static int GetCodigoEstabelecimento(const std::string& numeroInscricao, int tipoInscricao);
  // The code of the issuing body ("SSPSP" -> SSP); "" when none.
  static std::string GetOrgaoEmissorRG(const std::string& orgaoEmissorXML);
  // The state of the issuing body: its last two characters.
  static std::string GetSiglaEstadoRG(const std::string& orgaoEmissorRGXML);
  // eSocial unit of the fixed salary to the payroll salary type: 1 -> 5,
  // 2 -> 4, 6 -> 6, 7 -> 2, any other -> 1.
  static int GetUnidadeSalarioFixo(int unidadeXML);
  // The category opts for FGTS: only the category at position 31 (721).
  static bool GetOptanteFGTS(const std::string& codigoCategoriaEsocial);
  static std::string GetCodigoConselho(const std::string& siglaConselho);

  // The greatest SEQHISTORICO of the contract's rows in a history table
  // (0 when none): read it before a store so that ExcluirHistorico removes
  // only what that store added.
  static std::int64_t MaiorSeqHistorico(const std::string& tabela, int codigoEmpresa, int codigoFuncContr);
  // Deletes the contract's history rows above `seqHistoricoAntes` (those the
  // store added); the rows written before it, such as a user's pending
  // change, stay. Any failure raises "Erro ao excluir o histórico". The
  // table name is checked to be a plain identifier.
  static void ExcluirHistorico(const std::string& tabela, int codigoEmpresa, int codigoFuncContr,
                               std::int64_t seqHistoricoAntes);
  // The same deletion, which inside a TAdiamentoGravacao scope on
  // PostgreSQL may wait for the next round trip (a failure raises there,
  // with the database's message).
  static void ExcluirHistoricoAdiavel(const std::string& tabela, int codigoEmpresa, int codigoFuncContr,
                                      std::int64_t seqHistoricoAntes);

  // Runs the checks of the payroll's registration module of a table in
  // import mode (AFASTAMENTO, FUNCCARGO, FUNCESCALA: the contract and the
  // referenced registration exist) over a row about to be written: the
  // columns ("A, B, C"), their SQL values (":P" bound, in order, from
  // `valores`; anything else a literal the module does not see). A table
  // without such a module is left to its writer; a module not registered
  // raises "<module>.ValidarLinha: não disponível ainda".
  static void ConferirNoCadastro(const std::string& tabela, const std::string& colunas,
                                 const std::string& parametros, const pl::Variant& valores);
};

}  // namespace staffdesk
