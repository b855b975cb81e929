#pragma once
// A contract change read from an S-2206 or S-2306 XML, staged into
// IMPXMLHISTORICOCONTR (one row per event Id; the same event is never
// staged twice), with the job of a staged job when one fits.
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

class TnMoxImportacaoESocialHistoricoContr : public TnMoxImportacaoESocialRegistro {
 public:
  int CodigoEmpresa = 0;
  int EmpresaDaTrava() const override { return CodigoEmpresa; }
  std::string CPFTrab;
  std::string MatriculaESocial;
  int CategoriaEsocial = 0;
  pl::Variant DataAlteracao = pl::Variant::Null();
  pl::Variant DataEfeito = pl::Variant::Null();
  std::string DescricaoAlteracao;
  std::string CNPJSindicatoCategoriaProfissional;
  std::string CodigoCargo, NomeCargo, CodigoCBO;
  std::string CodigoFuncao, NomeFuncao, CBOFuncao;
  double ValorSalario = 0;
  int TipoSalario = 0;
  std::string DescricaoSalario;
  int TipoInscricao = 0;
  std::string LocalTrabalho;
  double QuantidadeHorasSem = 0;
  int TipoJornada = 0;
  int TempoParcial = 0;
  std::string DescricaoTipoJornada;
  std::string ReciboESocial;
  int StatusCargo = 0, StatusSalario = 0, StatusSindicato = 0, StatusLocal = 0, StatusEscala = 0;
  int TipoRegimeJornada = 0;
  pl::Variant DataHoraProcessamento = pl::Variant::Null();
  pl::TneSocialVersaoLeiaute VersaoLeiaute = static_cast<pl::TneSocialVersaoLeiaute>(6);
  std::string IdEvento;
  std::string NrRecibo;

  // Inserts the row in a transaction of its own; an event already staged
  // fails with " Pois foi identificado outro XML para este Histórico
  // Contratual." inside the failure message. Never raises.
  bool PersistirDados();
  // The records of a list's batch (in its order) inside the open
  // transaction, all the accepted ones in one statement, each giving what
  // PersistirDados would (message of a refused one, its file registered as
  // failed; the written one's file into "Importados"). False, with nothing
  // written, when the batch is not open or the statement failed: the
  // records are then to be persisted one by one.
  static bool PersistirEmBloco(const std::vector<TnMoxImportacaoESocialHistoricoContr*>& registros);
};

// The contract-history list (key: the XML file name).
class TnMoxSingletonListaHistoricoContr
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialHistoricoContr,
                                         &TnMoxImportacaoESocialHistoricoContr::PersistirDados> {
 public:
  // As the base list, as one batch: which of the records' events are
  // already staged, the last SEQ of each company and the staged jobs that
  // fit are read once for the list (the list writes none of them but its
  // own rows, counted in memory). Outside a transaction the list is one
  // transaction, each record under a save point of its own (a refused record
  // undoes only itself), and the files move into "Importados" once it
  // committed; raises when that commit fails (nothing of the list is kept,
  // its files stay in the folder).
  void Persistir();
};
using TnInstanciaListaHistoricoContr = TnInstanciaLista<TnMoxSingletonListaHistoricoContr>;
inline TnMoxSingletonListaHistoricoContr& nMoxSingletonListaHistoricoContr() {
  return TnInstanciaListaHistoricoContr::Get();
}

// Upper case of the letters a to z only (accented letters stay as they are).
std::string MaiusculasSimples(std::string_view s);

}  // namespace staffdesk
