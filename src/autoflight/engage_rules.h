// The engage rules that run inside the autoflight step: the TO/GA latches and the 400 ft mode rules, the
// pilot's override of a CMD channel and the CWS altitude capture, the dual-CMD reduction outside approach.
#pragma once

void toga_latches_and_400ft_rules();
void cws_override_rules();
void dual_cmd_reduction();
