#pragma once
// The payslip's parameters: every item of the payslip panel read through one
// object, as typed values and as ready-made SQL fragments built from the
// selection items. Nothing is copied: each read goes to the panel item as it
// stands at that moment.
#include <memory>
#include <span>
#include <string>

namespace pl {
class TnpqDovodOroza;
struct ParamItemDef;
}  // namespace pl

enum TnModeloLayoutHolerite : int {
  TnMDPadrao = 0,
  TnMDEnvelopadora = 1,
  TnMDEnvelopadoraFrenteVerso = 2,
  TnMDHolerite2Colunas = 3
};
enum TnDiaConversao : unsigned char { TnDataInicialCalculo = 0, TnDataFinalCalculo = 1, TnDataPagamento = 2 };
enum TnCalcMediaSalHolerite : int { TnNaoCalcular = 0, TnMedia = 1, TnMenor = 2, TnMaior = 3 };
enum TnProfessor : int { TnNaoDetalhar = 0, TnPorEvento = 1, TnPorTipoAula = 2 };
enum TnOrdenarPor : int { TnPorNenhum = 0, TnPorCodigo = 1, TnPorNome = 2 };
enum TnOrdenarEvento : int { TnCodigo = 0, TnDescricao = 1, TnTipo = 2 };
enum TnDetalharSalBaseProf : int { ndsNao = 0, ndsSim = 1, ndsMensalSalBase = 2, ndsSimResumido = 3 };

// The items of the payslip panel, in panel order.
std::span<const pl::ParamItemDef> ItensPainelEnvelopePgto();

class TnMoxOParamEnvelopePgto {
 public:
  // Remembers the panel; called before any other operation.
  void CarregarParametros(pl::TnpqDovodOroza& AParams);

  // --- typed values (a flag is true only for the value 1) ---------------------------
  std::string ConsideraEmiteEnvelope() const;
  // The emit-envelope rule of the end of a payslip, by the panel's
  // "pConsidera": "Sim" (1) gives 1, the payslip printed when the employee's
  // emit-envelope flag is "1"; "Não" (2) gives 0, the monthly payslip of
  // everyone not dismissed or dismissed in the payroll dates; "Não,
  // Ignorando Demitidos" (3) gives 2, flag "0" and not dismissed. Any other
  // value gives -1 (no payslip kept by the rule).
  int RegraEmiteEnvelope() const;
  TnDiaConversao DiaConversao() const;
  bool ExibirFelicitacao() const;
  bool ImprAuxDoenca() const;
  bool ImprFerias() const;
  bool ImpTomador() const;
  bool ListarLiquidoZerado() const;
  std::string Mensagem() const;
  TnModeloLayoutHolerite ModeloLayout() const;
  int Moeda() const;
  TnOrdenarPor OrdenarEmpresa() const;
  TnOrdenarPor OrdenarFilial() const;
  TnOrdenarPor OrdenarOrganograma() const;
  TnOrdenarPor OrdenarFuncionario() const;
  TnOrdenarPor OrdenarTomador() const;
  TnOrdenarEvento OrdenarEvento() const;
  bool PensaoJudicial() const;
  bool DetalharINSS() const;
  TnProfessor Professor() const;
  int QuantCopia() const;
  bool QuebraRateio() const;
  TnDetalharSalBaseProf DetalharSalBaseProf() const;
  int CodigoEmpresaAtiva() const;
  // Items read as plain integers: "pHoraDia", "pDemonstrarRefProfessor",
  // "pPlanoSaude".
  int Inteiro(const char* alias) const;

  // --- filter fragments (" AND " + condition; "" for an empty item) -------------------
  std::string EmpresaAtiva() const;
  std::string CodigoEmpresa() const;
  std::string PeriodoCalculo() const;
  std::string Estab() const;
  std::string Organograma() const;
  std::string CodigoFuncContrato() const;
  std::string CodigoTipoContr() const;
  std::string UtilizaSarvela() const;
  std::string ModoPgto() const;
  // The GRUPOEMPRESA join of the processing group; "" without a group.
  std::string GrupoProcessamento() const;

  std::string PegarFiltroPrincipal() const;
  std::string PegarFiltroEventos() const;
  std::string PegarFiltroEventosRateio() const;
  std::string PegarFiltroPlanoDeSaude() const;
  std::string PegarFiltroEventosDissidioMensal() const;
  std::string PegarFiltroEventosDissidioMensalTotalizado() const;
  std::string PegarFiltroEventosDissidioComplementar() const;
  std::string PegarFiltroEventosDissidioComplementarTotalizado() const;
  // The formula memory (MEMORIACALCULO C): the companies of the processing
  // group (or the typed ones) and the typed contracts.
  std::string PegarFiltroMemoriaCalculo() const;

 private:
  const pl::TnpqDovodOroza& Painel() const;
  bool Flag(const char* alias) const;
  std::string Texto(const char* alias) const;  // trimmed
  std::string Filtro(const char* coluna, const char* alias, int tipo) const;
  // Companies of the processing group (or the typed ones) on `colEmpresa`,
  // then the period item on `colPeriodo` and the contracts on `colContrato`.
  std::string FiltroDissidio(const char* colEmpresa, const char* colPeriodo, const char* colContrato) const;
  std::string ListaEmpresasGrupo() const;

  pl::TnpqDovodOroza* FParams = nullptr;  // not owned
};

using TnMoxOParamEnvelopePgtoRef = std::shared_ptr<TnMoxOParamEnvelopePgto>;
