#pragma once
// The monthly CAGED declaration: the admissions, transfers-in and
// terminations of a period for the selected companies, establishments and
// contracts, gathered in the work table CLCCAGED under the run's own id and
// returned as the CAGED data object (layout "L2009"); the CAGED screen
// writes the file from it.
//
// Transactions: GerarCaged first commits whatever the connection had open
// (a caller's open work is committed there, before the run starts), then
// works in transaction 1: the work rows are inserted and deleted in it and
// the establishments' CAGED configuration ("CfgEstabMoxUpd") is updated in
// it, so a failure leaves nothing of the run behind.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
class TnClientDataSet;
class TnDMClientDataSet;
class TnFraProgresso;
class TParams;
}  // namespace pl

class TCaged;
class TRegB;

class TmoxOCaged {
 public:
  TmoxOCaged();
  ~TmoxOCaged();
  TmoxOCaged(const TmoxOCaged&) = delete;
  TmoxOCaged& operator=(const TmoxOCaged&) = delete;

  // --- set by the caller before GerarCaged ----------------------------------------
  std::int32_t MeioFisico = 0;  // 2 "Disquete", 3 "Fita", 4 "Outros"
  // 0 normal; 1, 2, 3 corrections (exclusion, inclusion, change); 4
  // unemployment insurance (admissions of workers receiving it).
  std::int32_t TipoCaged = 0;
  pl::TDateTime DataInicial = 0;  // first day of the period; gives the competence
  pl::TDateTime DataFinal = 0;
  std::int32_t CodigoGrupoProc = 0;
  std::string Empresas;  // selection texts ("1..3;7"); empty: all
  std::string Estabs;
  std::string Funcs;
  pl::TnFraProgresso* CagedProgresso = nullptr;
  std::int32_t Responsavel = 0;  // accountant of record A
  std::int32_t Contato = 0;      // accountant of record Z
  std::int32_t Autoriz = 0;
  bool Relatorio = false;        // report mode: no insurance condition, every adjustment kind
  // Adjustment filter of the corrections: 0 only movements that are not an
  // insurance admission, 1 only those that are, 2 all.
  std::int32_t Acerto = 2;

  // The warnings of the last run.
  std::unique_ptr<pl::TnAviso> FAvisos;

  // Runs the generation; the caller owns the returned object. Every run
  // starts afresh (new id, notices and cursors). Raises after rolling back.
  std::unique_ptr<TCaged> GerarCaged();

  std::int32_t IDCalculo() const { return FIDCalculo; }

  // Field rules of the movement records.
  static int GerarInformacaoTeleTrabalho(int regimeJor);
  static int GerarInformacaoHorasSemanais(int horas, int categEsocial);
  static int GerarInformacaoTrabalhoIntermitente(int categEsocial);
  // Upper case, as the CAGED texts are written.
  static std::string PrepararString(const std::string& texto);

 private:
  void AplicarDefaultProperty();
  std::string FiltroIDCalculo() const;
  void PreencherTabelaTrabalho(const std::string& empresas);
  void AbrirCursorTipoB();
  void AbrirCursorTipoC();
  void AvisarEstabelecimentosSemRegistroB();
  void CarregarCursoresAuxiliares();
  void CarregarCursorTipoContrato();
  void BuscarMotoristasSemExameToxicologico(const std::string& empresas);
  bool VerificarMotoristaSemExameToxicologico();
  void GerarRegistroA(TCaged& caged);
  void GerarRegistrosB(TCaged& caged);
  void GerarRegistroZ(TCaged& caged);
  int GerarRegistrosC(TRegB& regB);
  void PreencherRegistroC(TRegB& regB, int indice);
  std::int64_t Remuneracao();
  std::string PegaDeficiencia();
  int GerarInformacaoTrabalhoParcial(int codigoTipoContr);
  void MoverRegistroTipoC();
  void LiberarRecursos();
  void Progresso(const std::string& texto);

  std::int32_t FIDCalculo = 0;
  int FSequencia = 0;
  pl::TnFraProgresso* FProgresso = nullptr;
  std::string FEmpIncl, FFilIncl, FFunIncl;
  std::string FEmpresasRun;  // the company list of the run

  std::unique_ptr<pl::TnClientDataSet> FCurTipoA, FCurTipoB, FCurTipoC, FCurTipoZ, FCurFuncEscala, ACurFuncSalario,
      FCurTotalFuncExist, FCurMotoristaSemExameToxicologico, FCurTipoContrato;
  std::unique_ptr<pl::TParams> FParTipoA, FParFuncEscSal, FParTotalFuncExist, FParCfgEstabUpd;
  std::unique_ptr<pl::TnDMClientDataSet> FSqlCfgEstabUpd;
};
