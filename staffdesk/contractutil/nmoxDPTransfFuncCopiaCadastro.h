#pragma once
// Steps of the copy of a transferred contract into the destination company
// that carry its registration data beyond the contract and its main
// histories: each runs inside the transfer's transaction and raises on
// failure (the transfer is then undone).
namespace staffdesk {

class TnmoxDPTransfFunc;

namespace copiacadastro {

// A teacher's class types and class-type rows.
void CopiarProfessor(TnmoxDPTransfFunc& t);
// The origin company's other entities the destination lacks, when the
// destination apportions and the panel allows it.
void CopiarOutrasEmpresas(TnmoxDPTransfFunc& t);
// The history order of the copied leaves' inclusions is not kept.
void ExcluirOrdemHistoricoAfastamentos(TnmoxDPTransfFunc& t);
// SEFIP changes and other-employment bases.
void CopiarSefipOutrosContratos(TnmoxDPTransfFunc& t);
// Dependants' school attendance and IRRF periods.
void CopiarDependentesEducacaoIR(TnmoxDPTransfFunc& t);
// The FGTS balance leaves the origin as a withdrawal on the day before the
// transfer and enters the destination as an opening balance on its date.
void TransferirSaldoFGTS(TnmoxDPTransfFunc& t);
// Additionals, annotations and annuities (before the position history).
void CopiarAdicionaisAnotacoesAnuidades(TnmoxDPTransfFunc& t);
// The positions and functions of the contract the destination lacks.
void CopiarCargosFuncoesEmpresa(TnmoxDPTransfFunc& t);
// A teacher's weekly class schedules.
void CopiarEscalaProfessor(TnmoxDPTransfFunc& t);
// Working hours the destination lacks, stabilities and medical exams.
void CopiarHorariosEstabilidadesExames(TnmoxDPTransfFunc& t);

}  // namespace copiacadastro
}  // namespace staffdesk
